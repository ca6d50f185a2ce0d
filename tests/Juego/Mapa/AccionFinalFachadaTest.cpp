// The action at the end of a facade route: named by the element on the top edge ahead of the
// target, or none.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Mapa/AyudasMapa.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/ServiciosFachada.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MundoAccion : ServiciosFachada {
    Bicho* valla = nullptr;
    int32_t GetNumEscenario(const char* n) override { return std::string(n) == "CALLE" ? 0 : -1; }
    Bicho* BuscaBicho(const char* n, bool) override { return std::string(n) == "VALLA1" ? valla : nullptr; }
};

}  // namespace

TEST(DescripcionFachada, TheEndActionIsTheElementAheadOnTheTop)
{
    Bicho vallaBicho;
    MundoAccion mundo;
    mundo.valla = &vallaBicho;
    SetServiciosFachada(&mundo);
    const std::string lados = ".BASE [ .BASEIZQ ( 0 0 0 ) .BASEDER ( 100 0 0 ) ] .LADOIZQ [ .ALTURAREAL 200 ] "
                              ".LADODER [ .ALTURAREAL 200 ] ";
    // A climber takes an exit 44.29 below the top (155.71 here) and climbs onto a fence 24.42
    // below it (175.58), 12 in front of the facade; only a target no more than 2 below that point
    // asks for the element, and the route then ends there.
    const std::string salida = ".ELEMENTOS_SOBRE_FACHADA ( [ .TIPO SALIDA .ARISTA 2 ] )";
    const std::string valla = ".ELEMENTOS_SOBRE_FACHADA ( [ .ELEMENTO VALLA1 .TIPO VALLA .ARISTA 2 ] )";
    struct Caso {
        std::string elementos;
        float z;
        int32_t resultado, accion;
        bool conObjeto;
        float fin[3];
    };
    const Caso casos[] = {
        {"", 190, 1, 0, false, {50, -30, 190}},
        {salida, 190, 0, ELEMENTO_SALIDA, false, {50, -12, 155.71f}},
        {salida, 154, 0, ELEMENTO_SALIDA, false, {50, -12, 155.71f}},
        {salida, 150, 1, 0, false, {50, -30, 150}},
        {valla, 190, 0, ELEMENTO_VALLA, true, {50, -12, 175.58f}},
        {valla, 150, 1, 0, false, {50, -30, 150}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.elementos + " at " + std::to_string(k.z));
        DescripcionFachada d;
        ASSERT_EQ(d.Lee(prueba_mapa::Datos("[ .ESC CALLE " + lados + k.elementos + " ]").Raiz()), 0);
        const float p[3] = {50, -30, k.z};
        float fin[3] = {};
        int32_t accion = -1;
        void* objeto = &d;
        EXPECT_EQ(d.GetAccionFinal(nullptr, p, fin, &accion, &objeto, 0), k.resultado);
        EXPECT_EQ(accion, k.accion);
        EXPECT_EQ(objeto, k.conObjeto ? static_cast<void*>(&vallaBicho) : nullptr);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(fin[i], k.fin[i], 1e-3f) << i;
    }
    SetServiciosFachada(nullptr);
}
