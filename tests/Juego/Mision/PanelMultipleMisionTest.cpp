// The running mission's selection is also the multiple-selection panel: the group cursor actions
// send through it to one selected character at a time, and a group walk made from the group table
// reaches the selected characters of the demo mission.
#include <gtest/gtest.h>

#include <vector>

#include "Juego/Bichos/Compor.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mision/MisionPrueba.h"
#include "Juego/Mision/SeleccionPanel.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Ordenes/AccionCursorMultiple.h"
#include "Juego/Ordenes/DespachadorOrdenes.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/PanelMultipleOrdenes.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"

namespace {

using prueba_mision::EntornoMision;

class ComporRegistro : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        if (codigo == DespachadorOrdenes::MENSAJE_ORDEN) recibidas.push_back(*static_cast<const Orden*>(parametro));
    }
    std::vector<Orden> recibidas;
};

// The behaviour of a bicho replaced for as long as it lives.
class CambioCompor {
public:
    CambioCompor(Bicho* b, Compor* c) : bicho(b), propio(b->SueltaCompor()) { b->PonCompor(c); }
    ~CambioCompor()
    {
        bicho->SueltaCompor();
        bicho->PonCompor(propio);
    }

private:
    Bicho* bicho;
    Compor* propio;
};

TEST_F(EntornoMision, TheSelectionIsTheMultiplePanelOfTheGroupActions)
{
    EXPECT_EQ(GetPanelMultipleOrdenes(), nullptr);
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    SeleccionPanel* seleccion = mision.GetSeleccion();
    ASSERT_NE(seleccion, nullptr);
    EXPECT_EQ(GetPanelMultipleOrdenes(), seleccion);
    Bicho* comando = g_Mundo->BuscaBicho("Comando");
    Bicho* guardia = g_Mundo->BuscaBicho("Guardia1");
    ASSERT_TRUE(comando && guardia);
    ComporRegistro registro;
    {
        CambioCompor cambio(comando, &registro);
        seleccion->Selecciona(comando);

        // One character at a time, and only a selected one; the panel sets the local player.
        Orden orden;
        orden.SetTipo(V_DEJA_DE_IR);
        orden.jugador = 5;
        GetPanelMultipleOrdenes()->EnviaOrdenABicho(orden, guardia);
        EXPECT_TRUE(registro.recibidas.empty());
        GetPanelMultipleOrdenes()->EnviaOrdenABicho(orden, comando);
        ASSERT_EQ(registro.recibidas.size(), 1u);
        EXPECT_EQ(registro.recibidas[0].jugador, 0);

        // The group walk of the table (start-up makes it) sends the selection to a point of the
        // outdoor scenario.
        ASSERT_EQ(CreaAccionesAuxiliares(), 0);
        AccionCursorMultiple* andar = GetAccionAuxiliar(1);
        ASSERT_NE(andar, nullptr);
        EventoRatonMundo clic;
        clic.tipo = 514;
        const Vector3D destino = comando->GetPosicion();
        clic.punto.PuntoMundo[0] = destino.x + 40;
        clic.punto.PuntoMundo[1] = destino.y;
        clic.punto.PuntoMundo[2] = destino.z;
        clic.punto.PoligonoSuelo = comando->GetPoligono();
        andar->ProcesaRaton(clic, seleccion->GetSeleccionados());
        ASSERT_EQ(registro.recibidas.size(), 2u);
        EXPECT_EQ(registro.recibidas[1].tipo, V_VETE_A_PUNTO);
    }

    LiberaAccionesAuxiliares();
    mision.Descarga();
    EXPECT_EQ(GetPanelMultipleOrdenes(), nullptr);
}

}  // namespace
