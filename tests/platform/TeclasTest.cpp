#include "platform/Teclas.h"

#include <gtest/gtest.h>

#include "platform/Plataforma.h"

using namespace plataforma;

namespace {
// SDL's key codes: characters are themselves, other keys are their scan code with bit 30 set.
constexpr int32_t Sin(int32_t escaneo) { return escaneo | (1 << 30); }
}  // namespace

TEST(Teclas, TablaDeTeclasVirtuales)
{
    struct Caso {
        int32_t codigo, escaneo;
        bool bloqNum;
        int32_t esperada;
    };
    const Caso casos[] = {
        {'a', 4, false, 'A'},  // letters by the layout's character
        {'z', 29, false, 'Z'},
        {'q', 4, false, 'Q'},  // AZERTY: 'q' on the US 'A' key
        {'0', 39, false, '0'},
        {'7', 36, false, '7'},
        {13, 40, false, vk::RETURN},
        {27, 41, false, vk::ESCAPE},
        {8, 42, false, vk::BACK},
        {9, 43, false, vk::TAB},
        {' ', 44, false, vk::SPACE},
        {'-', 45, false, vk::OEM_MINUS},
        {'=', 46, false, vk::OEM_PLUS},
        {';', 51, false, vk::OEM_1},
        {'/', 56, false, vk::OEM_2},
        {'`', 53, false, vk::OEM_3},
        {0xF1, 51, false, vk::OEM_1},  // 'ñ' has no key of its own: its position
        {127, 76, false, vk::DELETE_},
        {Sin(58), 58, false, vk::F1},
        {Sin(69), 69, false, vk::F1 + 11},  // F12
        {Sin(115), 115, false, vk::F24},
        {Sin(80), 80, false, vk::LEFT},
        {Sin(82), 82, false, vk::UP},
        {Sin(75), 75, false, vk::PRIOR},
        {Sin(78), 78, false, vk::NEXT},
        {Sin(74), 74, false, vk::HOME},
        {Sin(77), 77, false, vk::END},
        {Sin(73), 73, false, vk::INSERT},
        {Sin(72), 72, false, vk::PAUSE},
        {Sin(57), 57, false, vk::CAPITAL},
        {Sin(225), 225, false, vk::LSHIFT},
        {Sin(229), 229, false, vk::RSHIFT},
        {Sin(224), 224, false, vk::LCONTROL},
        {Sin(230), 230, false, vk::RMENU},
        {Sin(89), 89, true, vk::NUMPAD0 + 1},  // keypad 1, Num Lock on
        {Sin(89), 89, false, vk::END},  // keypad 1, Num Lock off
        {Sin(98), 98, true, vk::NUMPAD0},
        {Sin(96), 96, false, vk::UP},  // keypad 8
        {Sin(99), 99, true, vk::DECIMAL},
        {Sin(85), 85, false, vk::MULTIPLY},
        {Sin(88), 88, false, vk::RETURN},  // keypad Enter
        {Sin(0), 0, false, 0},  // unknown key
    };
    for (const auto& c : casos)
        EXPECT_EQ(TeclaVirtual(c.codigo, c.escaneo, c.bloqNum), c.esperada)
            << "code " << c.codigo << " scan " << c.escaneo;
}

TEST(Teclas, LadosDeLosModificadores)
{
    EXPECT_EQ(TeclaGenerica(vk::LSHIFT), vk::SHIFT);
    EXPECT_EQ(TeclaGenerica(vk::RCONTROL), vk::CONTROL);
    EXPECT_EQ(TeclaGenerica(vk::RMENU), vk::MENU);
    EXPECT_EQ(TeclaGenerica('A'), 'A');
}
