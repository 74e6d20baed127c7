#include "Script/RuloTypes.h"

int main() {
    Rulo::RegisterTypes();
    return 0;
}
