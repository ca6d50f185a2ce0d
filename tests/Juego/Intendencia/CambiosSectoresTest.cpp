// The world's record of polygon flag changes: changes and what the navigation is told, the
// initial changes of the mission logic, the record written back after a load, and the polygons'
// dynamic values.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "IntendenciaPrueba.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Intendencia/CambiosSectores.h"
#include "Juego/Mundo/MundoCargaPrueba.h"
#include "Juego/Mundo/MundoGrabaGancho.h"

namespace {

using namespace prueba_intendencia;
using prueba_mundo::EntornoMundo;
using prueba_mundo::MisionExterior;

// What the navigation is told.
class NavegacionOyente : public NavegacionCambiosSectores {
public:
    NavegacionOyente() { PonNavegacionCambiosSectores(this); }
    ~NavegacionOyente() override { PonNavegacionCambiosSectores(nullptr); }
    void NotificaPathToolsB(PoligonoMapa* p, uint32_t bits) override { bitsDichos.push_back({p, bits}); }
    void NotificaPathTools(PoligonoMapa* p) override { cambiados.push_back(p); }
    void ReiniciaContadoresRuta() override { ++reinicios; }
    std::vector<std::pair<PoligonoMapa*, uint32_t>> bitsDichos;
    std::vector<PoligonoMapa*> cambiados;
    int32_t reinicios = 0;
};

TEST(CambiosSectores, EachChangeIsRecordedAndTheChangedBitsTold)
{
    NavegacionOyente navegacion;
    PoligonoMapa p;
    p.flags = 0x3;
    CambiosSectores c;
    ASSERT_EQ(c.Inicializa(), 0);
    c.PonFlagsSector(&p, 0x4);
    // Bits already on: nothing changed to tell, the polygon recorded still.
    c.PonFlagsSector(&p, 0x1);
    c.QuitaFlagsSector(&p, 0x5);
    c.PonFlagsSector(nullptr, 0x1);
    EXPECT_EQ(p.flags, 0x2u);
    ASSERT_EQ(c.GetCambios().size(), 3u);
    EXPECT_EQ(c.GetCambios()[0].flags, 0x7);
    EXPECT_EQ(c.GetCambios()[1].flags, 0x7);
    EXPECT_EQ(c.GetCambios()[2].flags, 0x2);
    EXPECT_EQ(navegacion.bitsDichos, (std::vector<std::pair<PoligonoMapa*, uint32_t>>{{&p, 0x4}, {&p, 0}, {&p, 0x5}}));
    EXPECT_EQ(navegacion.reinicios, 3);
    c.NotificaCambio(&p);
    EXPECT_EQ(navegacion.cambiados, std::vector<PoligonoMapa*>{&p});
}

TEST(CambiosSectores, ReapplyingWritesTheRecordInOrderWithoutBit22)
{
    PoligonoMapa p, q;
    CambiosSectores c;
    c.Inicializa();
    c.PonFlagsSector(&p, 0x1 | CambiosSectores::FLAG_NO_REAPLICADO);
    c.PonFlagsSector(&q, 0x8);
    c.QuitaFlagsSector(&p, 0x1);
    p.flags = q.flags = 0xFFFF;
    c.Reaplica();
    // Switched on, then off: the last record of the polygon wins.
    EXPECT_EQ(p.flags, 0u);
    EXPECT_EQ(q.flags, 0x8u);
}

class CambiosMundo : public EntornoMundo {
protected:
    PoligonoMapa* En(float x, float y) { return mundo->GetGeometriaEscenario(0)->GetPoligonoBajoPunto(x, y, 0.0f); }
    std::vector<uint8_t> GrabaCambios()
    {
        GanchoGrabaMundo gancho(*mundo);
        GanchoGrabaMundo::Instalado puesto(gancho);
        FlujoEscrituraMemoria w(1024, 1024);
        EXPECT_EQ(mundo->Gestores().GetCambiosSectores()->GrabaCarga(1, &w, *mundo), 0);
        uint32_t n = 0;
        const uint8_t* d = w.GetDatos(n);
        return std::vector<uint8_t>(d, d + n);
    }
    int32_t CargaCambios(CambiosSectores& c, const std::vector<uint8_t>& b, size_t n)
    {
        GanchoGrabaMundo gancho(*mundo);
        GanchoGrabaMundo::Instalado puesto(gancho);
        FlujoLecturaMemoria r;
        r.SetDatos(b.data(), uint32_t(n));
        return c.GrabaCarga(0, &r, *mundo);
    }
};

TEST_F(CambiosMundo, InitialChangesSetOrClearBitsByTheirWordWhateverItsCase)
{
    const struct {
        const char* caso;
        const char* cambio;
        uint32_t pon, quita;
    } casos[] = {
        {"\"Activar\" sets", "( ( 1830 1700 0 EXTERIOR ) Activar OCLUSOR )", POLIGONO_OCLUSOR, 0},
        {"\"desactivar\" clears", "( ( 1830 1700 0 EXTERIOR ) desactivar TRANSITABLE )", 0, POLIGONO_TRANSITABLE},
        {"another word does nothing", "( ( 1830 1700 0 EXTERIOR ) CAMBIAR TRANSITABLE )", 0, 0},
        {"an unknown flag changes no bit", "( ( 1830 1700 0 EXTERIOR ) ACTIVAR VOLADOR )", 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_EQ(CargaTexto(
                      MisionExterior(std::string(".INTENDENCIA [ .CAMBIOS_INICIALES_SECTORES ( ") + c.cambio + " ) ]")),
                  0);
        PoligonoMapa* suelo = En(1830, 1700);
        ASSERT_NE(suelo, nullptr);
        // The flags the sector file gives, known from the first case's record.
        const auto& cambios = mundo->Gestores().GetCambiosSectores()->GetCambios();
        if (c.pon || c.quita) {
            ASSERT_EQ(cambios.size(), 1u);
            EXPECT_EQ(cambios[0].poligono, suelo);
            EXPECT_EQ(suelo->flags & c.pon, c.pon);
            EXPECT_EQ(suelo->flags & c.quita, 0u);
        } else {
            // An unknown flag is 0: the polygon is recorded, its bits unchanged.
            EXPECT_EQ(cambios.size(), std::string(c.cambio).find("VOLADOR") != std::string::npos ? 1u : 0u);
        }
        mundo->LiberaContenido();
    }
    // A scenario the world does not have fails the mission logic, and with it the load.
    EXPECT_EQ(CargaTexto(MisionExterior(".INTENDENCIA [ .CAMBIOS_INICIALES_SECTORES ( ( ( 1 1 0 OTRO ) ACTIVAR "
                                        "OCLUSOR ) ) ]")),
              1);
}

TEST_F(CambiosMundo, TheRecordAndTheDynamicValuesSaveAndComeBack)
{
    ASSERT_EQ(CargaTexto(MisionExterior("")), 0);
    PoligonoMapa* a = En(1830, 1700);
    PoligonoMapa* b = En(1470, 900);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(a, b);
    // Without values, every array saves a count of 0: two per scene.
    std::vector<uint8_t> vacio = GrabaCambios();
    const size_t escenas = size_t(mundo->Gestores().GetGeometrias()->GetNumGeometrias());
    EXPECT_EQ(vacio.size(), 1u + 4u + escenas * 8u);
    const uint32_t antesA = a->flags;
    mundo->Gestores().GetCambiosSectores()->QuitaFlagsSector(a, POLIGONO_TRANSITABLE);
    mundo->Gestores().GetCambiosSectores()->PonFlagsSector(a, POLIGONO_TRANSITABLE);
    mundo->Gestores().GetCambiosSectores()->QuitaFlagsSector(b, POLIGONO_TRANSITABLE);
    b->ocupacionSuelo = 3;
    const std::vector<uint8_t> bytes = GrabaCambios();
    // The polygons as the sector files give them, then the record written back.
    a->flags = b->flags = 0;
    b->ocupacionSuelo = 0;
    CambiosSectores leido;
    ASSERT_EQ(CargaCambios(leido, bytes, bytes.size()), 0);
    EXPECT_EQ(a->flags, antesA & ~CambiosSectores::FLAG_NO_REAPLICADO);
    EXPECT_EQ(b->flags & POLIGONO_TRANSITABLE, 0u);
    EXPECT_EQ(b->ocupacionSuelo, 3);
    EXPECT_EQ(leido.GetCambios().size(), 3u);
    // A polygon the world does not hold fails the load; so does every cut.
    std::vector<uint8_t> ajeno = bytes;
    ajeno[5] = 0xFF, ajeno[6] = 0xFF, ajeno[7] = 0xFF;
    CambiosSectores malo;
    EXPECT_EQ(CargaCambios(malo, ajeno, ajeno.size()), 1);
    for (size_t n = 0; n < bytes.size(); ++n) {
        CambiosSectores corto;
        EXPECT_EQ(CargaCambios(corto, bytes, n), 1) << n;
    }
    b->ocupacionSuelo = 0;
}

}  // namespace
