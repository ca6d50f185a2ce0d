// Transfers read with the world: scenarios by index or by name, headings, dropped entries, the
// automatic marks on their origin polygons, and the lookup by origin.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Intendencia/CambiosSectores.h"
#include "Juego/Mundo/ListaTransfers.h"
#include "MundoCargaPrueba.h"

namespace {

using namespace prueba_mundo;

// The demo exterior twice, the second copy under a three-letter name.
std::string MisionDosEscenarios(const std::string& transfers)
{
    return "[ .MUNDO [ .ESCENARIOS ( [ .NOMBRE EXTERIOR .TIPO 2D .SECTORES EXTERIOR.SEC .FICHERO EXTERIOR.VIS ] "
           "[ .NOMBRE TOR .TIPO 2D .SECTORES EXTERIOR.SEC .FICHERO EXTERIOR.VIS ] ) "
           ".AUTOTRANSFERS ( " +
           transfers + " ) ] ]";
}

class TransfersMundo : public EntornoMundo {
protected:
    ListaTransfers& Lista() { return *mundo->Gestores().GetListaTransfers().get(); }
    PoligonoMapa* Poligono(int32_t esc, float x, float y)
    {
        return mundo->GetGeometriaEscenario(esc)->GetPoligonoEnPunto(x, y);
    }
};

TEST_F(TransfersMundo, ReadsScenariosByIndexOrNameAndDropsWhatItCannotPlace)
{
    ASSERT_EQ(CargaTexto(MisionDosEscenarios(
                  // By index both ways, with a heading; the origin heading follows the destination's.
                  "[ .ESC 1 .POS ( 930 430 0 ) .ESCDEST 0 .POSDEST ( 935 432 0 ) .ANGDEST 90 ] "
                  // By a three-letter name, with both headings.
                  "[ .ESC TOR .POS ( 930 430 0 ) .ESCDEST EXTERIOR .POSDEST ( 930 430 0 ) .ANGDEST -90 .ANGORIG 180 ] "
                  // Dropped: no origin scenario, an unknown one, no polygon at either end.
                  "[ .POS ( 930 430 0 ) .ESCDEST 0 .POSDEST ( 930 430 0 ) ] "
                  "[ .ESC NADIE .POS ( 930 430 0 ) .ESCDEST 0 .POSDEST ( 930 430 0 ) ] "
                  "[ .ESC 7 .POS ( 930 430 0 ) .ESCDEST 0 .POSDEST ( 930 430 0 ) ] "
                  "[ .ESC 0 .POS ( -90000 -90000 0 ) .ESCDEST 1 .POSDEST ( 930 430 0 ) ] "
                  "[ .ESC 0 .POS ( 930 430 0 ) .ESCDEST 1 .POSDEST ( -90000 -90000 0 ) ] "
                  "[ .ESC 0 .POS ( 930 430 0 ) .POSDEST ( 930 430 0 ) ]")),
              0);
    ASSERT_TRUE(mundo->Gestores().GetListaTransfers());
    ListaTransfers& l = Lista();
    EXPECT_EQ(l.cargada, 1);
    ASSERT_EQ(l.GetNumTransfers(), 2);

    PoligonoMapa* origen1 = Poligono(1, 930, 430);
    ASSERT_NE(origen1, nullptr);
    // Both entries leave from the same polygon of "TOR": the lookup answers the first read.
    Transfer* t = l.BuscaTransfer(origen1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->escenarioDestino, 0);
    EXPECT_EQ(t->poligonoDestino, Poligono(0, 935, 432));
    EXPECT_FLOAT_EQ(t->posicionDestino[0], 935.0f);
    EXPECT_EQ(t->anguloDestino, 1073741824u);
    EXPECT_EQ(t->anguloOrigen, t->anguloDestino);
    EXPECT_EQ(t->automatico, AUTOTRANSFER_PEATONES);

    CIteradorLista<Transfer*> it;
    it.Inicia(&l.lista, true);
    it.Avanza();
    const Transfer* segundo = it.Actual();
    it.Termina();
    EXPECT_EQ(segundo->anguloDestino, 3221225472u);  // -90 degrees, kept modulo a turn
    EXPECT_EQ(segundo->anguloOrigen, 2147483648u);

    // Nothing leaves from the exterior.
    EXPECT_EQ(l.BuscaTransfer(Poligono(0, 930, 430)), nullptr);
    EXPECT_EQ(l.BuscaTransfer(nullptr), nullptr);
}

TEST_F(TransfersMundo, AutomaticTransfersMarkTheirOriginThroughTheChangeRecord)
{
    // The change record is made at the start of the load, before the transfers are read; it
    // records each polygon with its flags after the change.
    ASSERT_EQ(CargaTexto(MisionDosEscenarios(
                  "[ .ESC 0 .POS ( 930 430 0 ) .ESCDEST 1 .POSDEST ( 930 430 0 ) ] "
                  "[ .ESC 1 .POS ( 930 430 0 ) .ESCDEST 0 .POSDEST ( 930 430 0 ) .AUTOTRANSFER_PEATONES 0 ] "
                  "[ .ESC 0 .POS ( 935 432 0 ) .ESCDEST 1 .POSDEST ( 930 430 0 ) .AUTOTRANSFER_VEHICULOS 1 ] "
                  "[ .ESC 0 .POS ( 930 430 0 ) .ESCDEST 1 .POSDEST ( -90000 -90000 0 ) ]")),
              0);
    ASSERT_NE(mundo->Gestores().GetCambiosSectores().get(), nullptr);
    std::vector<std::pair<PoligonoMapa*, uint32_t>> puestos;
    for (const CambiosSectores::Cambio& c : mundo->Gestores().GetCambiosSectores()->GetCambios())
        puestos.push_back({c.poligono, uint32_t(c.flags)});
    PoligonoMapa* primero = Poligono(0, 930, 430);
    PoligonoMapa* segundo = Poligono(0, 935, 432);
    ASSERT_EQ(puestos.size(), 3u);
    EXPECT_EQ(puestos[0].first, primero);
    EXPECT_EQ(puestos[1].first, segundo);
    EXPECT_EQ(puestos[2].first, segundo);
    EXPECT_NE(puestos[0].second & POLIGONO_AUTOTRANSFER_PEATONES, 0u);
    EXPECT_NE(puestos[1].second & POLIGONO_AUTOTRANSFER_PEATONES, 0u);
    EXPECT_EQ(puestos[1].second & POLIGONO_AUTOTRANSFER_VEHICULOS, 0u);
    EXPECT_NE(puestos[2].second & POLIGONO_AUTOTRANSFER_VEHICULOS, 0u);
    // The origins carry the flags.
    EXPECT_NE(primero->flags & POLIGONO_AUTOTRANSFER_PEATONES, 0u);
    EXPECT_NE(segundo->flags & (POLIGONO_AUTOTRANSFER_PEATONES | POLIGONO_AUTOTRANSFER_VEHICULOS), 0u);
    EXPECT_EQ(Lista().GetNumTransfers(), 3);
}

TEST(GradosAAnguloBinario, TruncatesAndWrapsATurn)
{
    const struct {
        double grados;
        uint32_t angulo;
    } casos[] = {{0, 0}, {90, 1073741824u}, {360, 0}, {450, 1073741824u}, {-90, 3221225472u}, {1e300, 0}};
    for (const auto& c : casos) {
        EXPECT_EQ(GradosAAnguloBinario(c.grados), c.angulo) << c.grados;
    }
}

}  // namespace
