// What the soldier's save keeps of confronting an intruder and of searching round an object, and
// what it refuses: a soldier saved while he goes round an object comes back with the outline and
// the round where they were; values the two activities never hold are refused, and so is a
// soldier saved in an activity that has no number.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Juego/IA/ComporAlemanScript.h"
#include "MundoSoldadoPrueba.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"

namespace {

// With BRDL_SEMILLAS_ALES=<dir> the blocks are written there as seeds of the fuzz target.
void Semilla(const char* nombre, const std::vector<uint8_t>& bytes)
{
    const char* dir = std::getenv("BRDL_SEMILLAS_ALES");
    if (dir == nullptr) return;
    std::ofstream salida(std::string(dir) + "/" + nombre, std::ios::binary);
    salida.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> Bloque(ComporAlemanScript& c)
{
    FlujoEscrituraMemoria escritura(1024, 1024);
    EXPECT_EQ(c.Serializa(1, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    return std::vector<uint8_t>(datos, datos + n);
}

int32_t Carga(ComporAlemanScript& c, const std::vector<uint8_t>& b)
{
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(b.data(), uint32_t(b.size()));
    return c.Serializa(0, &lectura);
}

using IntrusoSoldadoTest = prueba_ia::MundoSoldado;

TEST_F(IntrusoSoldadoTest, ARoundSavedWithValuesItNeverHoldsIsRefused)
{
    ComporAlemanScript& s = CreaSoldado(".ANIMACION AleFus.ani .DISPARADOR [ ] .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]");
    // Going round a box, walking past its second corner after the first stop.
    s.EmpiezaActividad(14, 56);
    ASSERT_EQ(s.paresPuntos.Redimensiona(4), 0);
    const Punto2D esquinas[] = {{80, 180}, {80, 220}, {120, 220}, {120, 180}};
    for (uint32_t i = 0; i < 4; ++i) s.paresPuntos.puntos[i] = esquinas[i];
    const int32_t ronda[5] = {1, 1, 1, -1, 0x60000000};
    std::copy(std::begin(ronda), std::end(ronda), s.args.act14Palabras);
    const std::vector<uint8_t> bueno = Bloque(s);
    Semilla("rodeando", bueno);
    {
        ComporAlemanScript copia;
        ASSERT_EQ(Carga(copia, bueno), 0);
        EXPECT_EQ(copia.bloque.actividad, 14);
        EXPECT_EQ(copia.bloque.faseActividad, 56);
        ASSERT_EQ(copia.paresPuntos.cuenta, 4u);
        EXPECT_EQ(copia.paresPuntos.puntos[2], esquinas[2]);
        EXPECT_TRUE(std::equal(std::begin(ronda), std::end(ronda), copia.args.act14Palabras));
        EXPECT_EQ(Bloque(copia), bueno);
    }
    struct Caso {
        const char* que;
        void (*estropea)(ComporAlemanScript&);
    } casos[] = {
        {"a corner past the outline", [](ComporAlemanScript& c) { c.args.act14Palabras[0] = 4; }},
        {"a negative corner", [](ComporAlemanScript& c) { c.args.act14Palabras[0] = -1; }},
        {"going round no outline", [](ComporAlemanScript& c) { c.paresPuntos.Redimensiona(0); }},
        {"three corners to stop at", [](ComporAlemanScript& c) { c.args.act14Palabras[1] = 3; }},
        {"sub-step 4", [](ComporAlemanScript& c) { c.args.act14Palabras[2] = 4; }},
        {"a pause of 41 ticks", [](ComporAlemanScript& c) { c.args.act14Palabras[3] = 41; }},
        {"holstering to chase 2", [](ComporAlemanScript& c) { c.args.act13Bytes[0] = 2; }},
        {"confronting in a phase of the round", [](ComporAlemanScript& c) { c.bloque.actividad = 13; }},
        {"the round in a phase of the confrontation", [](ComporAlemanScript& c) { c.bloque.faseActividad = 53; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ComporAlemanScript copia;
        ASSERT_EQ(Carga(copia, bueno), 0);
        c.estropea(copia);
        const std::vector<uint8_t> malo = Bloque(copia);
        ComporAlemanScript otra;
        EXPECT_NE(Carga(otra, malo), 0);
        EXPECT_FALSE(otra.IsInicializado());
    }
    // Once the round is over its corner no longer has to lie on the outline.
    ComporAlemanScript copia;
    ASSERT_EQ(Carga(copia, bueno), 0);
    copia.QuedaQuieto();
    copia.paresPuntos.Redimensiona(0);
    ComporAlemanScript otra;
    EXPECT_EQ(Carga(otra, Bloque(copia)), 0);
}

TEST_F(IntrusoSoldadoTest, ASoldierSavedInAnActivityWithoutANumberLoads)
{
    // The activity state with no activity number in it: read back without touching the tables.
    ComporAlemanScript& s = CreaSoldado(".ANIMACION AleFus.ani .DISPARADOR [ ] .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]");
    s.bloque.estado = SOLDADO_ACTIVIDAD;
    s.bloque.actividad = 0;
    s.bloque.faseActividad = 0;
    ComporAlemanScript copia;
    EXPECT_EQ(Carga(copia, Bloque(s)), 0);
    EXPECT_EQ(copia.bloque.actividad, 0);
}

}  // namespace
