#include "Juego/Mapa/Mampara.h"
#include "Juego/Mapa/ParedGolpeable.h"
#include "Juego/Mapa/ParedGolpeableDatos.h"
#include "Juego/Mundo/MundoOrdenesFalso.h"
#include "Juego/Registros/Registros.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "data/TablaTextos.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int32_t kCuarto = 0x40000000;

void Llena(ParedGolpeableDatos& d, const char* nombre, float ax, float ay, float bx, float by, float altura)
{
    d.valida = 1;
    d.LiberaNombre();
    d.nombre = new char[std::strlen(nombre) + 1];
    std::strcpy(d.nombre, nombre);
    d.escenario = 2;
    d.baseIzquierda[0] = ax;
    d.baseIzquierda[1] = ay;
    d.baseDerecha[0] = bx;
    d.baseDerecha[1] = by;
    d.altura = altura;
}

// A world whose list of breakable-wall entries holds one entry, found by its name.
class MundoParedes : public MundoOrdenesFalso {
public:
    const char* NombreParedGolpeable(const ParedGolpeableDatos* p) override { return p->GetNombre(); }
    ParedGolpeableDatos* BuscaParedGolpeable(const char* n) override
    {
        return std::strcmp(n, entrada.GetNombre()) == 0 ? &entrada : nullptr;
    }
    ParedGolpeableDatos entrada;
};

}  // namespace

TEST(ParedGolpeable, IsBuiltAsAPanelFacingAwayFromItsBase)
{
    ParedGolpeableDatos d;
    Llena(d, "MURO_DEL_PATIO_QUE_TIENE_UN_NOMBRE_LARGO", 10.0f, 5.0f, 30.0f, 5.0f, 40.0f);
    std::unique_ptr<Area> area(RegistroTiposPared::CreaPorNombre("ParedGolpeable"));
    auto* pared = dynamic_cast<ParedGolpeable*>(area.get());
    ASSERT_NE(pared, nullptr);
    ASSERT_EQ(pared->CreaDesdeDatos(&d), 0);
    EXPECT_NE(dynamic_cast<Mampara*>(pared->forma), nullptr);
    EXPECT_EQ(pared->numTipo, TIPO_AREA_PARED_GOLPEABLE);
    EXPECT_EQ(pared->flags & AREA_GOLPEABLE, AREA_GOLPEABLE);
    EXPECT_EQ(pared->escenario, 2);
    EXPECT_EQ(pared->GetDatos(), &d);
    EXPECT_EQ(std::strlen(pared->nombre), 31u);
    EXPECT_EQ(std::strncmp(pared->nombre, d.nombre, 31), 0);
    // Base running due east: the face looks a quarter turn on.
    EXPECT_EQ(pared->GetAngulo(), kCuarto);

    // Due north: half a turn.
    Llena(d, "B", 0.0f, 0.0f, 0.0f, 8.0f, 10.0f);
    ASSERT_EQ(pared->CreaDesdeDatos(&d), 0);
    EXPECT_EQ(uint32_t(pared->GetAngulo()), 0x80000000u);
    EXPECT_STREQ(pared->nombre, "B");
}

TEST(ParedGolpeable, RefusesMissingOrInvalidEntries)
{
    ParedGolpeable pared;
    EXPECT_EQ(pared.CreaDesdeDatos(nullptr), 1);
    ParedGolpeableDatos d;
    Llena(d, "X", 0.0f, 0.0f, 1.0f, 0.0f, 5.0f);
    d.valida = 0;  // as a height of 0 leaves the entry
    EXPECT_EQ(pared.CreaDesdeDatos(&d), 1);
    EXPECT_EQ(pared.forma, nullptr);
    EXPECT_EQ(pared.configurada, 0);
    EXPECT_EQ(pared.GetDatos(), nullptr);
}

TEST(ParedGolpeable, TypeTextComesFromTheStringTable)
{
    TablaTextos tabla;
    const char kTexto[] = "PAGO Pared golpeable\n";
    tabla.CargaDeMemoria(kTexto, sizeof kTexto - 1);
    TablaTextos* anterior = g_TablaTextos;
    g_TablaTextos = &tabla;
    ParedGolpeable pared;
    EXPECT_STREQ(pared.GetTextoTipo(), "Pared golpeable");
    g_TablaTextos = anterior;
}

TEST(ParedGolpeable, SurvivesSaveAndLoadWithItsEntry)
{
    MundoParedes mundo;
    Llena(mundo.entrada, "MURO_NORTE", -4.0f, 3.0f, 6.0f, 3.0f, 25.0f);
    ParedGolpeable pared;
    ASSERT_EQ(pared.CreaDesdeDatos(&mundo.entrada), 0);

    FlujoEscrituraMemoria f(256, 256);
    ASSERT_EQ(pared.GrabaCarga(GRABA, &f), 0);
    uint32_t n = 0;
    const uint8_t* datos = f.GetDatos(n);
    const std::vector<uint8_t> bytes(datos, datos + n);

    ParedGolpeable leida;
    FlujoLecturaMemoria l;
    l.SetDatos(bytes.data(), uint32_t(bytes.size()));
    ASSERT_EQ(leida.GrabaCarga(CARGA, &l), 0);
    EXPECT_EQ(leida.GetDatos(), &mundo.entrada);
    EXPECT_EQ(leida.GetAngulo(), kCuarto);
    EXPECT_STREQ(leida.nombre, "MURO_NORTE");
    EXPECT_EQ(leida.flags, pared.flags);
    EXPECT_EQ(leida.numTipo, TIPO_AREA_PARED_GOLPEABLE);
    EXPECT_NE(dynamic_cast<Mampara*>(leida.forma), nullptr);

    // A cut record fails at every length and leaves no zone behind.
    for (uint32_t corte = 0; corte < bytes.size(); ++corte) {
        ParedGolpeable rota;
        FlujoLecturaMemoria c;
        c.SetDatos(bytes.data(), corte);
        EXPECT_EQ(rota.GrabaCarga(CARGA, &c), 1) << corte;
        EXPECT_EQ(rota.forma, nullptr) << corte;
    }
}
