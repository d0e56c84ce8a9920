/* Declares a function whose parameter has the static storage class. */
void f(static int a);
