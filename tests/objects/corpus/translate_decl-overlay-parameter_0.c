/* Declares a function that takes an overlay parameter. */
void f(overlay int a);
