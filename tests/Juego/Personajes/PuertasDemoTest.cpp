// End to end on the demo mission, with the game's own motor and doors and the orders through the
// mission's dispatcher: by the west side of the building stand a padlocked door and a door locked
// with a key that can be forced (its alarm rings when it is). The commando, carrying the mission's
// lock-pick and key, is first told to pick the padlock (a padlock is no lock to pick: nothing
// happens), then picks the other door's lock, then opens the padlock with the key and passes
// through it into the building. The tools lie on the grass, so the test hands them to him. Per
// tick: the commando's position, scenario and physical state, the running door action's state and
// each door's state and locks; the run equals a stored reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Juego/Bichos/ComporPuerta.h"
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
        puertaCandado = dynamic_cast<ComporPuerta*>(candado->GetCompor());
        puertaCerrada = dynamic_cast<ComporPuerta*>(cerrada->GetCompor());
        ASSERT_NE(puertaCandado, nullptr);
        ASSERT_NE(puertaCerrada, nullptr);
        ASSERT_EQ(puertaCandado->GetDatos().candada, 1);
        ASSERT_EQ(puertaCerrada->GetDatos().cerradaConLlave, 1);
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
            for (const ComporPuerta* p : {puertaCandado, puertaCerrada}) {
                const DatosPuerta& d = p->GetDatos();
                std::snprintf(linea, sizeof linea, " | door %d padlock %d key %d ajar %d alarm %d", p->GetEstado(),
                              d.candada, d.cerradaConLlave, p->IsEntornada() ? 1 : 0, p->IsAlarmaSonando() ? 1 : 0);
                recorrido << linea;
            }
            recorrido << "\n";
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
    ComporPuerta* puertaCandado = nullptr;  // owned by the doors
    ComporPuerta* puertaCerrada = nullptr;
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
    EXPECT_EQ(puertaCandado->GetDatos().candada, 1);

    Ordena(V_FUERZA_CERRADURA, cerrada);
    Ticks(1);
    ASSERT_TRUE(forzar->IsActiva()) << recorrido.str();
    for (int32_t i = 0; i < 600 && forzar->IsActiva(); ++i) Ticks(1);
    EXPECT_FALSE(forzar->IsActiva()) << recorrido.str();
    EXPECT_EQ(puertaCerrada->GetDatos().cerradaConLlave, 0) << recorrido.str();
    EXPECT_TRUE(puertaCerrada->IsEntornada());
    Ticks(5);

    Ordena(V_ABRE_CON_LLAVE, candado);
    Ticks(1);
    ASSERT_TRUE(abrir->IsActiva()) << recorrido.str();
    for (int32_t i = 0; i < 600 && abrir->IsActiva(); ++i) Ticks(1);
    Ticks(10);
    EXPECT_FALSE(abrir->IsActiva()) << recorrido.str();
    EXPECT_EQ(puertaCandado->GetDatos().candada, 0) << recorrido.str();
    EXPECT_NE(comando->GetEscenario(), exterior) << recorrido.str();
    EXPECT_EQ(comando->GetEscenario(), interior) << recorrido.str();
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "puertas_demo.txt"));
}

}  // namespace
