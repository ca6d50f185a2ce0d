// What the cursor actions read of the running mission's interface: the shown panel's free-order word,
// which skips their reach tests, and its free-aim word; and the interface's global action (the
// parachute radio's landing point), which runs with no selected character and whose end marks its
// button used or available again; its landing order goes to the commando, whoever is selected.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "Juego/Interfaz/SubInterfaz.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Mision/InterfazRatonJuego.h"
#include "Juego/Mision/MisionPrueba.h"
#include "Juego/Mision/ServiciosAccionesCursorMision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Ordenes/AccionCursorLanzaCuchillo.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/DespachadorOrdenes.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"

namespace {

using prueba_mision::EntornoMision;

// The running mission for as long as it lives.
class MisionPublicada {
public:
    explicit MisionPublicada(Mision* m) : anterior(g_Mision) { InstalacionJuego::PublicaMision(m); }
    ~MisionPublicada() { InstalacionJuego::PublicaMision(anterior); }
    MisionPublicada(const MisionPublicada&) = delete;
    MisionPublicada& operator=(const MisionPublicada&) = delete;

private:
    Mision* anterior;
};

// The knife's cursors: a target it can hit, a point it can reach, nothing.
constexpr int32_t CURSOR_CUCHILLO_BLANCO = 9;
constexpr int32_t CURSOR_CUCHILLO_PUNTO = 8;
constexpr int32_t CURSOR_CUCHILLO_NADA = 7;
// The parachute's landing cursor, and the plain one.
constexpr int32_t CURSOR_ATERRIZAJE = 201;
constexpr int32_t CURSOR_SIN_ACCION = 1;
// Bit 0x4 of `clasesObjetivo`: a knife may hit it.
constexpr uint32_t CLASE_ACUCHILLABLE = 0x4;

uint32_t Codigo(const char (&t)[5])
{
    return uint32_t(uint8_t(t[0])) << 24 | uint32_t(uint8_t(t[1])) << 16 | uint32_t(uint8_t(t[2])) << 8 |
           uint32_t(uint8_t(t[3]));
}

// The key mapping's command the interface's click selection rides on: without it the mission keeps
// its selection holder and publishes no interface.
class AplicacionConMapeo : public prueba_mision::AplicacionPrueba {
public:
    int32_t BuscaComando(const char* nombre) override
    {
        return std::string(nombre) == "DESACTIVAR_CURSOR_ACTIVO" ? COMANDO_DESACTIVAR_CURSOR : 255;
    }
    static constexpr int32_t COMANDO_DESACTIVAR_CURSOR = 25;
};

// The orders a bicho's behaviour receives, for as long as it stands in for the bicho's own.
class ComporRegistro : public Compor {
public:
    ComporRegistro(Bicho* b) : bicho(b), propio(b->SueltaCompor()) { b->PonCompor(this); }
    ~ComporRegistro() override
    {
        bicho->SueltaCompor();
        bicho->PonCompor(propio);
    }
    ComporRegistro(const ComporRegistro&) = delete;
    ComporRegistro& operator=(const ComporRegistro&) = delete;
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        if (codigo == DespachadorOrdenes::MENSAJE_ORDEN) recibidas.push_back(*static_cast<const Orden*>(parametro));
    }
    std::vector<Orden> recibidas;

private:
    Bicho* bicho;
    Compor* propio;
};

class InterfazMision : public EntornoMision {
protected:
    void SetUp() override
    {
        EntornoMision::SetUp();
        mision.SetAplicacion(&aplicacion);
    }

    // Loads the mission (the demo one, or the one written under that name), publishes it and shows
    // the commando's panel.
    void Arranca(const char* nombre)
    {
        publicada = std::make_unique<MisionPublicada>(&mision);
        ASSERT_EQ(mision.Carga("DEMO", nombre), 0);
        interfaz = GetInterfazMision();
        ASSERT_NE(interfaz, nullptr);
        ASSERT_EQ(&GetServiciosAccionesCursor(), &GetServiciosAccionesCursorMision());
        comando = g_Mundo->BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        ASSERT_NE(comando->GetPoligono(), nullptr);
        panel = interfaz->BuscaSubInterfaz(comando);
        ASSERT_NE(panel, nullptr);
        interfaz->SeleccionaSubInterfaz(panel, false, true);
        ASSERT_EQ(interfaz->GetSubInterfazActual(), panel);
    }
    // A pick on the commando's floor, at a point that far away from him, over that bicho.
    PuntoCursor Punto(float lejos, Bicho* bicho = nullptr)
    {
        PuntoCursor p;
        p.Transformacion = &transformacion;
        const Vector3D posicion = comando->GetPosicion();
        p.PuntoMundo[0] = posicion.x + lejos;
        p.PuntoMundo[1] = posicion.y + lejos;
        p.PuntoMundo[2] = posicion.z;
        p.PoligonoSuelo = comando->GetPoligono();
        p.BichoCursor = bicho;
        return p;
    }

    void TearDown() override
    {
        publicada.reset();
        EntornoMision::TearDown();
    }

    AplicacionConMapeo aplicacion;
    std::unique_ptr<MisionPublicada> publicada;
    GETransformacion transformacion;
    SupraInterfaz* interfaz = nullptr;
    Bicho* comando = nullptr;
    SubInterfaz* panel = nullptr;
};

TEST_F(InterfazMision, TheShownPanelsFreeOrderWordSkipsTheReachTests)
{
    Arranca("DEMO");
    // A knife target far beyond any throw, outside the world.
    Bicho lejano;
    lejano.SetEstado(PALABRA_COMPOR_1, CLASE_ACUCHILLABLE);
    lejano.SetPosicion(Vector3D{comando->GetPosicion().x + 50000.0f, comando->GetPosicion().y + 50000.0f, 0.0f},
                       nullptr, 0);
    AccionCursorLanzaCuchillo cuchillo;
    struct Caso {
        const char* que;
        bool conSeleccionado;
        Bicho* blanco;
        int32_t conAlcance;  // the cursor while the reach is tested
        int32_t sinAlcance;  // the cursor while the word skips it
    } casos[] = {
        {"a far character", true, &lejano, CURSOR_CUCHILLO_NADA, CURSOR_CUCHILLO_BLANCO},
        {"a far point", true, nullptr, CURSOR_CUCHILLO_NADA, CURSOR_CUCHILLO_PUNTO},
        {"a far point with no character selected", false, nullptr, CURSOR_CUCHILLO_NADA, CURSOR_CUCHILLO_PUNTO},
    };
    for (const int32_t palabra : {0, 1, 2}) {
        panel->SetOrdenLibre(palabra);
        EXPECT_EQ(GetServiciosAccionesCursor().IsOrdenLibre(), palabra != 0) << palabra;
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.que) + ", word " + std::to_string(palabra));
            const int32_t cursor = cuchillo.GetCursor(Punto(50000.0f, c.blanco), c.conSeleccionado ? comando : nullptr);
            EXPECT_EQ(cursor, palabra != 0 ? c.sinAlcance : c.conAlcance);
        }
    }
    // The word is the shown panel's: with no panel shown the reach is tested again.
    panel->SetOrdenLibre(1);
    interfaz->Deselecciona();
    ASSERT_EQ(interfaz->GetSubInterfazActual(), nullptr);
    EXPECT_FALSE(GetServiciosAccionesCursor().IsOrdenLibre());
    EXPECT_EQ(cuchillo.GetCursor(Punto(50000.0f, &lejano), comando), CURSOR_CUCHILLO_NADA);
}

TEST_F(InterfazMision, TheFreeAimWordIsTheShownPanels)
{
    Arranca("DEMO");
    EXPECT_EQ(GetServiciosAccionesCursor().GetApuntadoLibre(), 0);
    panel->SetApuntadoLibre(3);
    EXPECT_EQ(GetServiciosAccionesCursor().GetApuntadoLibre(), 3);
    interfaz->Deselecciona();
    EXPECT_EQ(GetServiciosAccionesCursor().GetApuntadoLibre(), 0);
}

TEST_F(InterfazMision, TheParachuteRunsAsAGlobalActionAndItsEndMarksTheRadio)
{
    EscribeMision("PARACAIDAS", Cambia("[ .ELEM RADIO_TELK", "[ .ELEM RADIO_PARACAIDAS .EVENTO_INICIALIZA VADO ]\n"
                                                             "        [ .ELEM RADIO_TELK"));
    Arranca("PARACAIDAS");
    const int32_t radio = GetIndiceElementoInterfaz("RADIO_PARACAIDAS");
    auto visible = [&] {
        for (const ElementoCuentaAtras& e : interfaz->GetCuentasAtras())
            if (e.elemento == radio) return e.visible != 0;
        ADD_FAILURE() << "no parachute radio";
        return false;
    };
    interfaz->ProcesaEventoMision(Codigo("VADO"));
    ASSERT_TRUE(visible());
    interfaz->PulsaElemento(0, radio);
    ASSERT_TRUE(interfaz->IsAccionModalActiva());
    ASSERT_EQ(interfaz->GetAccionModal(), GetAccionCursor(84));
    // The commando stays selected, but the action takes the views' events for nobody.
    ASSERT_EQ(interfaz->GetBichoActual(), comando);
    AccionCursor* accion = interfaz->GetAccionModal();
    EXPECT_EQ(accion->GetCursor(Punto(0.0f), nullptr), CURSOR_ATERRIZAJE);
    EXPECT_EQ(accion->GetCursor(PuntoCursor{}, nullptr), CURSOR_SIN_ACCION);

    // The landing order goes to the commando's panel, whoever is selected.
    Bicho* espia = g_Mundo->BuscaBicho("Espia");
    ASSERT_NE(espia, nullptr);
    SubInterfaz* panelEspia = interfaz->BuscaSubInterfaz(espia);
    ASSERT_NE(panelEspia, nullptr);
    interfaz->SeleccionaSubInterfaz(panelEspia, false, true);
    ComporRegistro ordenesComando(comando);
    ComporRegistro ordenesEspia(espia);
    struct Caso {
        const char* que;
        int32_t evento;
        bool radioVisible;  // available again (0) or used (1)
        bool aterriza;  // the commando is sent to the point
    } casos[] = {
        {"a right click gives the radio back", RATON_SUELTA_DERECHO, true, false},
        {"a click on a landing point uses it", RATON_CLIC, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ordenesComando.recibidas.clear();
        if (!interfaz->IsAccionModalActiva()) interfaz->PulsaElemento(0, radio);
        ASSERT_TRUE(interfaz->IsAccionModalActiva());
        EventoRatonMundo evento;
        evento.tipo = c.evento;
        evento.punto = Punto(0.0f);
        interfaz->ProcesaRatonVisor(evento);
        EXPECT_FALSE(interfaz->IsAccionModalActiva());
        EXPECT_EQ(visible(), c.radioVisible);
        ASSERT_EQ(ordenesComando.recibidas.size(), c.aterriza ? 1u : 0u);
        if (c.aterriza) {
            const Orden& o = ordenesComando.recibidas[0];
            EXPECT_EQ(o.tipo, V_VE_A_PUNTO_EN_PARACAIDAS);
            const ParametrosPunto* p = o.Get<ParametrosPunto>();
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->pos.poligono, comando->GetPoligono());
        }
    }
    EXPECT_TRUE(ordenesEspia.recibidas.empty()) << "the selected character is not the one sent";
}

}  // namespace
