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
    Bicho valla;
    MundoAccion mundo;
    mundo.valla = &valla;
    SetServiciosFachada(&mundo);
    const std::string lados = ".BASE [ .BASEIZQ ( 0 0 0 ) .BASEDER ( 100 0 0 ) ] .LADOIZQ [ .ALTURAREAL 200 ] "
                              ".LADODER [ .ALTURAREAL 200 ] ";
    struct Caso {
        const char* elementos;
        int32_t resultado, accion;
        bool conObjeto;
        float finZ;
    };
    const Caso casos[] = {
        {"", 1, 0, false, 150},
        {".ELEMENTOS_SOBRE_FACHADA ( [ .TIPO SALIDA .ARISTA 2 ] )", 0, ELEMENTO_SALIDA, false, 200},
        {".ELEMENTOS_SOBRE_FACHADA ( [ .ELEMENTO VALLA1 .TIPO VALLA .ARISTA 2 ] )", 0, ELEMENTO_VALLA, true, 200},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.elementos);
        DescripcionFachada d;
        ASSERT_EQ(d.Lee(prueba_mapa::Datos("[ .ESC CALLE " + lados + k.elementos + " ]").Raiz()), 0);
        const float p[3] = {50, -30, 150};
        float fin[3] = {};
        int32_t accion = -1;
        void* objeto = &d;
        EXPECT_EQ(d.GetAccionFinal(nullptr, p, fin, &accion, &objeto, 0), k.resultado);
        EXPECT_EQ(accion, k.accion);
        EXPECT_EQ(objeto, k.conObjeto ? static_cast<void*>(&valla) : nullptr);
        EXPECT_FLOAT_EQ(fin[2], k.finZ);
        EXPECT_FLOAT_EQ(fin[0], 50.0f);
    }
    SetServiciosFachada(nullptr);
}
