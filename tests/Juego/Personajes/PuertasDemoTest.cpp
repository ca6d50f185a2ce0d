// End to end on the demo mission, with the game's own motor and the orders through the mission's
// dispatcher: by the west side of the building stand a padlocked door and a door locked with a key
// that can be forced. The commando, carrying the mission's lock-pick and key, is first told to pick
// the padlock (a padlock is no lock to pick: nothing happens), then picks the other door's lock,
// then opens the padlock with the key and passes through it into the building. The doors'
// behaviours are not this part's: a recording one stands in for each and, as a door does, drops
// its lock when it is forced or unlocked; the tools lie on the grass, so the test hands them to
// him. Per tick: the commando's position, scenario and physical state, the running
// door action's state and the events each door received; the run equals a stored reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Personajes/AUAbrirPuertaConLlave.h"
#include "Juego/Personajes/AUForzarCerradura.h"
#include "Juego/Personajes/AUUsarTransfer.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"

namespace {

// A door: the events it receives; forced, its key lock goes, unlocked, its padlock.
class PuertaGrabada : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override
    {
        nuevos.push_back(codigo);
        if (codigo == AUForzarCerradura::EVENTO_PUERTA_FORZADA) datos->cerradaConLlave = 0;
        if (codigo == AUAbrirPuertaConLlave::EVENTO_QUITA_CANDADO) datos->candada = 0;
    }
    DatosPuerta* datos = nullptr;
    std::vector<int32_t> nuevos;
};

class PuertasDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        Mundo& m = escena.GetMundo();
        comando = m.BuscaBicho("Comando");
        candado = m.BuscaBicho("PuertaCandado");
        cerrada = m.BuscaBicho("PuertaCerrada");
        ganzua = m.BuscaBicho("Ganzua");
        llave = m.BuscaBicho("LlavePuerta");
        for (Bicho* b : {comando, candado, cerrada, ganzua, llave}) ASSERT_NE(b, nullptr);
        auto* compor = dynamic_cast<ComporUsuario*>(comando->GetCompor());
        ASSERT_NE(compor, nullptr);
        forzar = dynamic_cast<AUForzarCerradura*>(compor->BuscaAccion(AUForzarCerradura::ID));
        abrir = dynamic_cast<AUAbrirPuertaConLlave*>(compor->BuscaAccion(AUAbrirPuertaConLlave::ID));
        ASSERT_NE(forzar, nullptr) << "the commando's data give him the lock-pick";
        ASSERT_NE(abrir, nullptr) << "and the key";
        interior = -1;
        for (int32_t i = 0; i < m.GetNumEscenarios(); ++i)
            if (std::string(m.GetNombreEscenario(i)) == "INTERIOR") interior = i;
        ASSERT_GE(interior, 0);
        GeometriaEscenario* g = m.Gestores().GetGeometrias()->GetGeometria(interior);
        ASSERT_NE(g, nullptr);
        PoligonoMapa* planta = g->GetPoligonoEnPunto(60.0f, 80.0f);
        ASSERT_NE(planta, nullptr);
        // Both doors lead to the ground floor inside, walking.
        for (auto [puerta, datos, grabada] : {std::tuple{candado, &datosCandado, &grabadaCandado},
                                              std::tuple{cerrada, &datosCerrada, &grabadaCerrada}}) {
            datos->inutilizada = 0;
            datos->propio = puerta;
            datos->escenarioSalida = interior;
            datos->poligonoSalida = planta;
            datos->posicionSalida = {60.0f, 80.0f, planta->GetAlturaEn(60.0f, 80.0f)};
            datos->modoAlEntrar = AUUsarTransfer::PASO_ANDANDO;
            // The handling point: the front access point, 20 units west of the door.
            const Vector3D& p = puerta->GetPosicion();
            PoligonoMapa* suelo = puerta->GetPoligono();
            ASSERT_NE(suelo, nullptr);
            datos->accesoDelante = {{p.x - 20.0f, p.y, suelo->GetAlturaEn(p.x - 20.0f, p.y)}, suelo};
            puerta->SetTipoCompor(TPB_PUERTA, datos);
            *grabada = new PuertaGrabada;
            (*grabada)->datos = datos;
            puerta->PonCompor(*grabada);
        }
        datosCandado.candada = 1;
        datosCerrada.cerradaConLlave = 1;
        datosCerrada.forzable = 1;
        // The tools' behaviours published their kinds.
        ASSERT_EQ(ganzua->GetTipoCompor(), TPB_GANZUA);
        ASSERT_EQ(llave->GetTipoCompor(), TPB_LLAVE);
        if (comando->GetObjetosPortados() == nullptr) {
            auto* p = new ObjetosPortados;
            p->Inicializa(comando);
            comando->SetObjetosPortados(p);
        }
        for (Bicho* o : {ganzua, llave}) ASSERT_EQ(comando->GetObjetosPortados()->Anade(o), 0);
    }
    void TearDown() override
    {
        if (comando != nullptr && comando->GetObjetosPortados() != nullptr)
            for (Bicho* o : {ganzua, llave}) comando->GetObjetosPortados()->QuitaSinRestaurar(o);
    }
    void Ordena(int32_t tipo, Bicho* puerta)
    {
        Orden orden;
        orden.SetTipo(tipo);
        orden.correr = 1;
        orden.Get<ParametrosBicho>()->bicho = puerta;
        escena.GetMision().GetDespachador()->EnviaOrden(comando, orden);
    }
    void Ticks(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i, ++tick) {
            escena.Tick();
            const Vector3D& c = comando->GetPosicion();
            char linea[200];
            std::snprintf(linea, sizeof linea, "%d %.2f %.2f %.2f scene %d fst %d pick %d key %d padlock", tick, c.x,
                          c.y, c.z, comando->GetEscenario(), comando->GetEstadoFisico(), forzar->GetEstado(),
                          abrir->GetEstado());
            recorrido << linea;
            for (int32_t codigo : grabadaCandado->nuevos) recorrido << " " << codigo;
            recorrido << " locked";
            for (int32_t codigo : grabadaCerrada->nuevos) recorrido << " " << codigo;
            recorrido << "\n";
            for (PuertaGrabada* p : {grabadaCandado, grabadaCerrada}) {
                eventos.insert(eventos.end(), p->nuevos.begin(), p->nuevos.end());
                p->nuevos.clear();
            }
        }
    }

    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    Bicho* candado = nullptr;
    Bicho* cerrada = nullptr;
    Bicho* ganzua = nullptr;
    Bicho* llave = nullptr;
    AUForzarCerradura* forzar = nullptr;
    AUAbrirPuertaConLlave* abrir = nullptr;
    int32_t interior = -1;
    DatosPuerta datosCandado;
    DatosPuerta datosCerrada;
    PuertaGrabada* grabadaCandado = nullptr;  // owned by the doors
    PuertaGrabada* grabadaCerrada = nullptr;
    std::vector<int32_t> eventos;
    int32_t tick = 0;
    std::ostringstream recorrido;
};

TEST_F(PuertasDemo, TheCommandoPicksALockThenUnlocksThePadlockAndWalksThrough)
{
    const int32_t exterior = comando->GetEscenario();
    // The padlock is not a lock to pick: the order is not taken.
    Ordena(V_FUERZA_CERRADURA, candado);
    Ticks(5);
    EXPECT_FALSE(forzar->IsActiva()) << recorrido.str();
    EXPECT_EQ(eventos, std::vector<int32_t>{});

    Ordena(V_FUERZA_CERRADURA, cerrada);
    Ticks(1);
    ASSERT_TRUE(forzar->IsActiva()) << recorrido.str();
    for (int32_t i = 0; i < 600 && forzar->IsActiva(); ++i) Ticks(1);
    EXPECT_FALSE(forzar->IsActiva()) << recorrido.str();
    EXPECT_EQ(eventos, std::vector<int32_t>{AUForzarCerradura::EVENTO_PUERTA_FORZADA}) << recorrido.str();
    EXPECT_EQ(datosCerrada.cerradaConLlave, 0);
    Ticks(5);

    Ordena(V_ABRE_CON_LLAVE, candado);
    Ticks(1);
    ASSERT_TRUE(abrir->IsActiva()) << recorrido.str();
    for (int32_t i = 0; i < 600 && abrir->IsActiva(); ++i) Ticks(1);
    Ticks(10);
    EXPECT_FALSE(abrir->IsActiva()) << recorrido.str();
    EXPECT_EQ(eventos, (std::vector<int32_t>{AUForzarCerradura::EVENTO_PUERTA_FORZADA,
                                             AUAbrirPuertaConLlave::EVENTO_QUITA_CANDADO}))
        << recorrido.str();
    EXPECT_NE(comando->GetEscenario(), exterior) << recorrido.str();
    EXPECT_EQ(comando->GetEscenario(), interior) << recorrido.str();
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "puertas_demo.txt"));
}

}  // namespace
