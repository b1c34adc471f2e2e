// One of two files that include the model's header and link.
#include MODEL_HEADER

int first() { return bump() + thrice(1) + cube(2) + buffer[0]; }
