// The running mission's interface's multiple-selection panel, while it is the current panel, is the
// group cursor actions' panel: they send through it to one selected character at a time, and a
// group walk made from the group table reaches the selected characters of the demo mission.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Juego/Bichos/Compor.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mision/MisionPrueba.h"
#include "Juego/Interfaz/SubInterfazMultiple.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Mision/InterfazRatonJuego.h"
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

// The application with the key mapping's right-button command, without which the mission's
// interface takes no part in the viewers' mouse.
class AplicacionConMapeo : public prueba_mision::AplicacionPrueba {
public:
    int32_t BuscaComando(const char* nombre) override
    {
        return std::string(nombre != nullptr ? nombre : "") == "DESACTIVAR_CURSOR_ACTIVO" ? 25 : 255;
    }
};

// The application with the mapping, and the mission published as the running one.
class PanelMultipleMision : public EntornoMision {
protected:
    void SetUp() override
    {
        EntornoMision::SetUp();
        mision.SetAplicacion(&mapeo);
        anterior = g_Mision;
        InstalacionJuego::PublicaMision(&mision);
    }
    void TearDown() override
    {
        InstalacionJuego::PublicaMision(anterior);
        EntornoMision::TearDown();
    }
    AplicacionConMapeo mapeo;
    Mision* anterior = nullptr;
};

TEST_F(PanelMultipleMision, TheInterfacesMultiplePanelIsTheOneOfTheGroupActionsWhileCurrent)
{
    EXPECT_EQ(GetPanelMultipleOrdenes(), nullptr);
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    SupraInterfaz* interfaz = GetInterfazMision();
    ASSERT_NE(interfaz, nullptr);
    EXPECT_EQ(GetPanelMultipleOrdenes(), nullptr) << "no multiple selection yet";
    Bicho* comando = g_Mundo->BuscaBicho("Comando");
    Bicho* espia = g_Mundo->BuscaBicho("Espia");
    Bicho* guardia = g_Mundo->BuscaBicho("Guardia1");
    ASSERT_TRUE(comando && espia && guardia);
    ComporRegistro registro, registroEspia;
    {
        CambioCompor cambio(comando, &registro);
        CambioCompor cambioEspia(espia, &registroEspia);
        interfaz->SeleccionaLista({comando, espia});
        SubInterfazMultiple* multiple = GetPanelMultipleMision();
        ASSERT_NE(multiple, nullptr);
        EXPECT_EQ(GetPanelMultipleOrdenes(), multiple);

        // One character at a time, and only a selected one; the panel sets the local player.
        Orden orden;
        orden.SetTipo(V_DEJA_DE_IR);
        orden.jugador = 5;
        GetPanelMultipleOrdenes()->EnviaOrdenABicho(orden, guardia);
        EXPECT_TRUE(registro.recibidas.empty());
        GetPanelMultipleOrdenes()->EnviaOrdenABicho(orden, comando);
        ASSERT_EQ(registro.recibidas.size(), 1u);
        EXPECT_EQ(registro.recibidas[0].jugador, 0);
        EXPECT_TRUE(registroEspia.recibidas.empty());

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
        andar->ProcesaRaton(clic, multiple->GetSeleccionados());
        ASSERT_EQ(registro.recibidas.size(), 2u);
        EXPECT_EQ(registro.recibidas[1].tipo, V_VETE_A_PUNTO);
        ASSERT_EQ(registroEspia.recibidas.size(), 1u);
        EXPECT_EQ(registroEspia.recibidas[0].tipo, V_VETE_A_PUNTO);

        // A single selection leaves the multiple panel: the group actions have no panel then.
        interfaz->SeleccionaLista({comando});
        EXPECT_EQ(GetPanelMultipleMision(), nullptr);
        EXPECT_EQ(GetPanelMultipleOrdenes(), nullptr);
    }

    LiberaAccionesAuxiliares();
    mision.Descarga();
    EXPECT_EQ(GetPanelMultipleOrdenes(), nullptr);
}

}  // namespace
