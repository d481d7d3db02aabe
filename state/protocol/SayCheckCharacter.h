#ifndef TARNWICK_SAYCHECKCHARACTER_H
#define TARNWICK_SAYCHECKCHARACTER_H

#include <string>

// The check character that ends a text the agent says: the XOR of the text's
// bytes, made sayable. A say command cannot carry a blank, a control byte or
// one of ( ) ' " ; \ (they become '!') nor a byte above '~' (it becomes '~').
unsigned char XorOfText(const std::string& text);
unsigned char SayableCheckCharacter(unsigned char check);

#endif
