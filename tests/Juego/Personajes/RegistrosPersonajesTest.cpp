// The user actions' registry table against the action-id table: a behaviour saves each action by
// its id and loads it back by the id's name through the registry, so every registered class must
// have an id whose name is its own.
#include <gtest/gtest.h>

#include "Juego/Ordenes/AccionesOrden.h"
#include "Juego/Registros/Registros.h"

TEST(RegistrosPersonajes, EveryRegisteredActionHasAnIdNamingIt)
{
    ASSERT_GT(RegistroAU::GetNumClases(), 0u);
    for (uint32_t i = 0; i < RegistroAU::GetNumClases(); ++i) {
        const char* nombre = RegistroAU::GetNombrePorIndice(i);
        const int32_t id = GetAccionPorNombre(nombre);
        EXPECT_GT(id, 0) << nombre;
        EXPECT_STREQ(GetNombreAccion(id), nombre);
    }
}
