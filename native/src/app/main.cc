/*
 * Hands the process to run_app and returns its exit code.
 */
#include "app/run_app.hh"

int main() { return quenvale::run_app(); }
