// The courses: the button and the card that open them, the lessons of the
// accounting and food-safety classes, and the certificates they give. The
// game loads them with the street; the Books page chunk only links to them.
