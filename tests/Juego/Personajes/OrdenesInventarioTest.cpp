// The orders the player behaviour carries out itself: healing from a first-aid kit by difficulty,
// eating the last tin, passing ammunition to a character that carries the same, and the raw firing
// order that starts the firing action of the weapon in hand.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../comun/ManejadorArmaFalso.h"
#include "../Bichos/Objetos/ObjetoPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/Objetos/Mochila.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "PersonajePrueba.h"
#include "data/Dificultad.h"

namespace {

using prueba::PersonajePrueba;

int32_t g_dificultad = 1;

// An item's behaviour as far as these orders need it: the events it receives, and a first-aid
// kit's dose used up (event 110) from its count.
class ComporObjetoAnotado : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override
    {
        eventos.push_back(codigo);
        if (codigo == 110 && datos != nullptr) --datos[0];
    }
    int32_t* datos = nullptr;
    std::vector<int32_t> eventos;
};

struct Item : ObjetoPrueba {
    explicit Item(int32_t tipo) : ObjetoPrueba(tipo)
    {
        bicho.SetDimCuadricula(new DimCuadricula{1, 1});
        compor = new ComporObjetoAnotado;
        compor->datos = datos;
        bicho.PonCompor(compor);
    }
    ComporObjetoAnotado* compor;
};

// A firing action built elsewhere, by its id: it records the orders it starts with.
class AccionDisparoAnotada : public prueba::AccionAnotada {
public:
    explicit AccionDisparoAnotada(int32_t id) : AccionAnotada(id) {}
    void Comienza(const Orden* orden) override
    {
        ordenes.push_back(orden != nullptr ? orden->tipo : -1);
        activa = true;
    }
    std::vector<int32_t> ordenes;
};

// The interface's side of the inventory orders, recorded.
class InterfazInventario : public ServiciosPersonajes {
public:
    bool IsJugadorLocal(int32_t jugador) override { return jugador == 0; }
    void RefrescaInventario(Bicho* b) override { refrescos.push_back(b); }
    std::vector<Bicho*> refrescos;
};

class OrdenesInventario : public PersonajePrueba {
protected:
    void SetUp() override
    {
        Prepara("Tiburon");
        Carga(bicho);
        PonServiciosPersonajes(&interfaz);
        PonFuncionDificultad([] { return g_dificultad; });
    }
    void TearDown() override
    {
        for (Bicho* b : {&bicho, &otro}) {
            if (b->GetObjetosPortados() != nullptr) {
                while (Bicho* o = b->GetObjetosPortados()->GetPrimero()) b->QuitaObjeto(o);
                b->GetObjetosPortados()->Libera();
                delete b->GetObjetosPortados();
                b->SueltaObjetosPortados();
            }
            b->SetMochila(nullptr);
        }
        PersonajePrueba::TearDown();
    }
    static void Carga(Bicho& b)
    {
        auto* portados = new ObjetosPortados;
        ASSERT_EQ(portados->Inicializa(&b), 0);
        b.SetObjetosPortados(portados);
        b.SetMochila(b.CreaMochila(4, 4, 0));
    }
    void Ordena(Orden orden) { compor->DespachaOrden(&orden); }
    Orden OrdenCon(int32_t tipo, Bicho* objeto)
    {
        Orden orden;
        orden.SetTipo(tipo);
        if (ParametrosBicho* p = orden.Get<ParametrosBicho>()) p->bicho = objeto;
        return orden;
    }

    InterfazInventario interfaz;
    Bicho otro;
};

TEST_F(OrdenesInventario, CurarseConBotiquinSegunLaDificultad)
{
    struct Caso {
        int32_t dificultad;
        int32_t vida;
        int32_t esperada;
    };
    // Strong healing: easy fills at once, normal adds a half, hard a quarter; never above the maximum.
    const Caso casos[] = {{0, 10, 100}, {1, 10, 60}, {2, 10, 35}, {2, 90, 100}};
    for (const Caso& c : casos) {
        g_dificultad = c.dificultad;
        Item botiquin(OBJ_BOTIQUIN);
        botiquin.datos[0] = 2;
        ASSERT_EQ(bicho.CogeObjeto(botiquin.Ptr(), 0, -1, 0), 0);
        bicho.SetVidaMaxima(100);
        bicho.SetVida(c.vida);
        interfaz.refrescos.clear();
        Ordena(OrdenCon(V_CURATE_DESDE_INVENTARIO, botiquin.Ptr()));
        EXPECT_EQ(bicho.GetVida(), c.esperada) << c.dificultad << " " << c.vida;
        // One dose used; a kit with doses left stays carried.
        EXPECT_EQ(botiquin.datos[0], 1);
        EXPECT_EQ(bicho.BuscaObjetoDeTipo(OBJ_BOTIQUIN), botiquin.Ptr());
        EXPECT_EQ(interfaz.refrescos, std::vector<Bicho*>{&bicho});
        bicho.QuitaObjeto(botiquin.Ptr());
    }
}

TEST_F(OrdenesInventario, ElUltimoBotiquinYLaUltimaLataSeQuitan)
{
    g_dificultad = 2;
    bicho.SetVidaMaxima(80);
    bicho.SetVida(20);
    Item botiquin(OBJ_BOTIQUIN);
    botiquin.datos[0] = 1;
    ASSERT_EQ(bicho.CogeObjeto(botiquin.Ptr(), 0, -1, 0), 0);
    Ordena(OrdenCon(V_CURATE_DESDE_INVENTARIO, botiquin.Ptr()));
    EXPECT_EQ(bicho.GetVida(), 40);
    EXPECT_EQ(bicho.BuscaObjetoDeTipo(OBJ_BOTIQUIN), nullptr);
    EXPECT_EQ(bicho.GetMochila()->BuscaCelda(botiquin.Ptr()), nullptr);

    // Eating heals weakly (an eighth on hard) and uses one tin of the stack; the last one goes.
    Item latas(OBJ_LATA_COMIDA);
    latas.datos[0] = 2;
    ASSERT_EQ(bicho.CogeObjeto(latas.Ptr(), 0, -1, 0), 0);
    Ordena(OrdenCon(V_COME_LATA, nullptr));
    EXPECT_EQ(bicho.GetVida(), 50);
    EXPECT_EQ(latas.datos[0], 1);
    EXPECT_EQ(bicho.BuscaObjetoDeTipo(OBJ_LATA_COMIDA), latas.Ptr());
    Ordena(OrdenCon(V_COME_LATA, nullptr));
    EXPECT_EQ(bicho.GetVida(), 60);
    EXPECT_EQ(bicho.BuscaObjetoDeTipo(OBJ_LATA_COMIDA), nullptr);
    // Nothing to eat: nothing happens.
    Ordena(OrdenCon(V_COME_LATA, nullptr));
    EXPECT_EQ(bicho.GetVida(), 60);
}

TEST_F(OrdenesInventario, PasarMunicionAQuienLlevaLaMismaFusionaLasPilas)
{
    ParametrosPrueba limites;
    limites.valores = {{"MAXPISTOLASFUSIONABLES", 5}, {"MAXMUNICIONPISTOLA", 100}};
    otro.SetNombre("Receptor");
    Carga(otro);
    Item suya(OBJ_PISTOLA);
    Arma(suya, 1, 20);
    ASSERT_EQ(otro.CogeObjeto(suya.Ptr(), 0, -1, 0), 0);
    Item pasada(OBJ_PISTOLA);
    Arma(pasada, 1, 10);
    ASSERT_EQ(bicho.CogeObjeto(pasada.Ptr(), 0, -1, 0), 0);

    Orden orden;
    orden.SetTipo(V_PASA_OBJETO);
    *orden.Get<ParametrosPasarObjeto>() = {&otro, &bicho, pasada.Ptr(), 2, 2, 0};
    Ordena(orden);
    // The receiver's stack holds both; the passed item left the giver and went nowhere.
    EXPECT_EQ(suya.datos[0], 2);
    EXPECT_EQ(suya.datos[1], 30);
    EXPECT_EQ(bicho.BuscaObjetoDeTipo(OBJ_PISTOLA), nullptr);
    EXPECT_EQ(otro.CuentaObjetosDeTipo(OBJ_PISTOLA), 1);
    EXPECT_EQ(pasada->GetPortador(), nullptr);

    // Over the limit it is not merged: the item moves into the receiver's cell.
    Item grande(OBJ_PISTOLA);
    Arma(grande, 1, 90);
    ASSERT_EQ(bicho.CogeObjeto(grande.Ptr(), 0, -1, 0), 0);
    *orden.Get<ParametrosPasarObjeto>() = {&otro, &bicho, grande.Ptr(), 2, 2, 0};
    Ordena(orden);
    EXPECT_EQ(suya.datos[1], 30);
    EXPECT_EQ(grande->GetPortador(), &otro);
    ASSERT_NE(otro.GetMochila()->BuscaCelda(grande.Ptr()), nullptr);
    EXPECT_EQ(otro.GetMochila()->BuscaCelda(grande.Ptr())->columna, 2);
    otro.QuitaObjeto(suya.Ptr());
    otro.QuitaObjeto(grande.Ptr());
}

TEST_F(OrdenesInventario, UnDisparoSinTipoEmpiezaLaAccionDelArmaEnMano)
{
    auto manejador = std::make_unique<ManejadorArmaFalso>();
    ManejadorArmaFalso* arma = manejador.get();
    ASSERT_EQ(compor->PonManejadorArma(std::move(manejador), nullptr), 0);
    // The short rifle's action is built elsewhere: a recording stand-in of its id.
    auto* rifleCorto = new AccionDisparoAnotada(73);
    auto* pistola = new AccionDisparoAnotada(3);
    compor->acciones.Anade(pistola);
    compor->acciones.Anade(rifleCorto);
    Bicho blanco;
    arma->armaPedida = CODIGO_ARMA_RIFLE_CORTO;
    Ordena(OrdenCon(V_DISPARA_A_BICHO_RAW, &blanco));
    EXPECT_EQ(arma->armaEnMano, CODIGO_ARMA_RIFLE_CORTO);
    EXPECT_EQ(compor->GetAccionActual(), rifleCorto);
    EXPECT_EQ(rifleCorto->ordenes, std::vector<int32_t>{V_DISPARA_A_BICHO_RAW});
    EXPECT_TRUE(pistola->ordenes.empty());

    // With a walk (not a firing action) current, the order goes through the usual mapping: the
    // raw shot maps to no action, so the walk keeps going.
    rifleCorto->activa = false;
    compor->accionActual = nullptr;
    prueba::AccionAnotada* andar = Accion(1, true);
    arma->armaPedida = CODIGO_ARMA_PISTOLA;
    Ordena(OrdenCon(V_DISPARA_A_BICHO_RAW, &blanco));
    EXPECT_EQ(compor->GetAccionActual(), andar);
    EXPECT_TRUE(andar->finales.empty());
}

}  // namespace
