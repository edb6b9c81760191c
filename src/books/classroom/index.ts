// The classroom where a course is taught, drawn over the street.
