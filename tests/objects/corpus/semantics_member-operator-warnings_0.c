/* Stores to struct members through a variable and a pointer, with both member operators. */
struct uart { char ctrl; char data; } port, *up;
void send(void)
{
    up->data = 1;
    port.data = 2;
    up.data = 1;
    port->data = 2;
}
