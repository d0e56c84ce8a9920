/* Returns the current value of gi and changes nothing. */
int gi;
int f(void)
{
  return gi;
}
