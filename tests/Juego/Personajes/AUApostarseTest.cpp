// The watch post on a character built in code, with the recording weapon handler and a vision whose
// seen lists the test fills: the nearest creature that may be shot is fired at within 4 degrees
// of the facing and looked at otherwise; a weapon out of ammunition is put back, and the watch
// ends when no other firearm is carried; a firing action of the same weapon taking over keeps it
// drawn; a creature reported 300 units away or farther is not taken; a zone order while the
// weapon is out only turns the character.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../../comun/ManejadorArmaFalso.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConoVision.h"
#include "Juego/Bichos/ListasVista.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AUApostarse.h"
#include "PersonajePrueba.h"

namespace {

// The vision of the test: its seen lists, and what the watch post writes to it.
class VisionPrueba : public ServiciosListasVista {
public:
    void EnciendeVista(Vista*, bool) override { encendida = true; }
    void ApagaVista(Vista*) override { encendida = false; }
    void VaciaListasVista(Vista*) override { ++vaciadas; }
    void PonModoVista(Vista*, uint32_t m, uint32_t s, bool anade) override
    {
        modo = anade ? modo | m : m;
        segunda = anade ? segunda | s : s;
    }
    int32_t GetNumEntradasVista(Vista*, int32_t lista) override
    {
        return lista == 1 ? static_cast<int32_t>(vistos.size()) : 0;
    }
    bool GetEntradaVista(Vista*, int32_t lista, int32_t i, EntradaVista& e) override
    {
        if (lista != 1 || i < 0 || i >= static_cast<int32_t>(vistos.size())) return false;
        e = vistos[static_cast<size_t>(i)];
        return true;
    }
    std::vector<EntradaVista> vistos;
    bool encendida = false;
    int32_t vaciadas = 0;
    uint32_t modo = 0;
    uint32_t segunda = 0;
};

class AUApostarsePrueba : public prueba::PersonajePrueba {
protected:
    void SetUp() override
    {
        Prepara("Comando");
        auto m = std::make_unique<ManejadorArmaFalso>();
        arma = m.get();
        arma->ticksOperacion = 2;
        ASSERT_EQ(compor->PonManejadorArma(std::move(m), nullptr), 0);
        PonServiciosListasVista(&vision);
        bicho.SetVista(reinterpret_cast<Vista*>(&marcaVista));
        bicho.SetPosicion({0.0f, 0.0f, 0.0f}, nullptr, 0);
        accion = new AUApostarse;
        ASSERT_EQ(accion->Configura(nullptr), 0);
        ASSERT_EQ(accion->Engancha(&bicho, compor), 0);
        compor->acciones.Anade(accion);
        for (int32_t i = 0; i < 3; ++i) {
            blancos[i].SetNombre(("Blanco" + std::to_string(i)).c_str());
        }
    }
    void TearDown() override
    {
        bicho.SetVista(nullptr);
        PonServiciosListasVista(nullptr);
        prueba::PersonajePrueba::TearDown();
    }
    void Ordena(int32_t tipo)
    {
        Orden o;
        o.SetTipo(tipo);
        accion->ProcesaOrden(&o);
    }
    // The handler's tick, then the action's, `n` times.
    void Ciclos(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) {
            arma->Actualiza();
            if (accion->IsActiva()) accion->Paso();
        }
    }
    // Watching standing, the pistol drawn.
    void Vigila()
    {
        vision.vistos.clear();
        Ordena(V_SET_AP_DEPIE);
        ASSERT_EQ(accion->GetEstado(), AUApostarse::APOSTADO_DESENFUNDANDO);
        Ciclos(3);
        ASSERT_EQ(accion->GetEstado(), AUApostarse::APOSTADO_VIGILANDO);
        ASSERT_TRUE(arma->IsDesenfundada());
        arma->llamadas.clear();
    }
    // A blanco seen at `distancia`, `grados` off the facing.
    void Ve(int32_t i, float distancia, double grados)
    {
        const double r = grados * M_PI / 180.0;
        const Vector3D p{distancia * float(std::cos(r)), distancia * float(std::sin(r)), 0.0f};
        blancos[i].SetPosicion(p, nullptr, 0);
        EntradaVista e;
        e.bicho = &blancos[i];
        e.posicion = {p.x, p.y, p.z, nullptr};
        vision.vistos.push_back(e);
    }
    bool Llamo(const std::string& llamada) const
    {
        for (const std::string& l : arma->llamadas)
            if (l == llamada) return true;
        return false;
    }

    ManejadorArmaFalso* arma = nullptr;  // owned by the behaviour
    VisionPrueba vision;
    int32_t marcaVista = 0;
    AUApostarse* accion = nullptr;  // owned by the behaviour
    Bicho blancos[3];
};

// Watching, the nearest creature that may be shot is fired at once it lies within 4 degrees of the
// facing; farther off the cone is sent to look at it and nothing is fired. A dead creature or one
// marked not to be shot is passed over.
TEST_F(AUApostarsePrueba, FiresAtTheNearestWithinFourDegrees)
{
    const struct {
        const char* nombre;
        double grados;
        bool muerto;
        const char* disparo;  // null: no shot
    } casos[] = {
        {"straight ahead", 0.0, false, "DisparaABicho Blanco0"},
        {"3.9 degrees", 3.9, false, "DisparaABicho Blanco0"},
        {"4.5 degrees", 4.5, false, nullptr},
        {"the nearer one dead", 0.0, true, "DisparaABicho Blanco1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Vigila();
        vision.vistos.clear();
        Ve(1, 300.0f, 0.0);
        Ve(0, 200.0f, c.grados);
        blancos[0].SetEstado(PALABRA_ENTIDAD, c.muerto ? 0x1u : 0u);
        Ciclos(1);
        if (c.disparo != nullptr) {
            EXPECT_TRUE(Llamo(c.disparo)) << ::testing::PrintToString(arma->llamadas) << " fase " << arma->fase
                                          << " fuera " << arma->IsDesenfundada();
            EXPECT_EQ(accion->GetObjetivo(), c.muerto ? &blancos[1] : &blancos[0]);
        } else {
            EXPECT_TRUE(arma->llamadas.empty());
            EXPECT_FLOAT_EQ(accion->GetCono()->posObjetivo.posicion.y, blancos[0].GetPosicion().y);
        }
        compor->ultimaAccion = 0;
        accion->Finaliza(FIN_ORDEN_CORRIENDO);
        arma->fase = FASE_ARMA_QUIETA;
        blancos[0].SetEstado(PALABRA_ENTIDAD, 0);
    }
}

// With no ammunition left the weapon is put back; once it is back, the best other firearm is drawn,
// or, with none carried, the watch ends and the weapon is dropped from the hand.
TEST_F(AUApostarsePrueba, OutOfAmmunitionHolsters)
{
    for (const bool otra : {true, false}) {
        SCOPED_TRACE(otra ? "another firearm" : "no other firearm");
        Vigila();
        arma->municion = false;
        Ciclos(1);
        EXPECT_EQ(accion->GetEstado(), AUApostarse::APOSTADO_CAMBIANDO_ARMA);
        EXPECT_TRUE(Llamo("PideEnfundar"));
        arma->respuestaMejorArma = otra ? 0 : 1;
        arma->municion = true;
        Ciclos(4);
        if (otra) {
            EXPECT_EQ(accion->GetEstado(), AUApostarse::APOSTADO_VIGILANDO);
            EXPECT_TRUE(Llamo("Desenfunda"));
            accion->Finaliza(FIN_ORDEN_CORRIENDO);
        } else {
            EXPECT_FALSE(accion->IsActiva());
            EXPECT_TRUE(Llamo("QuitaArma"));
            EXPECT_FALSE(bicho.IsEstado(PALABRA_ENTIDAD, AUApostarse::ESTADO_APOSTADO));
        }
        arma->respuestaMejorArma = 0;
    }
}

// Replaced by the firing action of the weapon in hand, the watch ends at once with the weapon
// drawn; replaced by anything else, the weapon is put back first and the watch ends when it is.
TEST_F(AUApostarsePrueba, AMatchingFiringActionKeepsTheWeapon)
{
    const struct {
        int32_t accionNueva;
        int32_t armaEnMano;
        bool conserva;
    } casos[] = {
        {3, CODIGO_ARMA_PISTOLA, true},   {70, CODIGO_ARMA_METRALLETA, true}, {43, CODIGO_ARMA_BAZOOKA, true},
        {70, CODIGO_ARMA_PISTOLA, false}, {1, CODIGO_ARMA_PISTOLA, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.accionNueva);
        Vigila();
        arma->armaEnMano = c.armaEnMano;
        compor->ultimaAccion = c.accionNueva;
        accion->Finaliza(FIN_ORDEN);
        EXPECT_FALSE(vision.encendida);
        if (c.conserva) {
            EXPECT_FALSE(bicho.IsEstado(PALABRA_ENTIDAD, AUApostarse::ESTADO_APOSTADO));
            EXPECT_FALSE(accion->IsActiva());
            EXPECT_TRUE(arma->IsDesenfundada());
            EXPECT_TRUE(arma->llamadas.empty());
        } else {
            EXPECT_EQ(accion->GetEstado(), AUApostarse::APOSTADO_ENFUNDANDO_PARA_ACABAR);
            EXPECT_TRUE(Llamo("PideEnfundar"));
            Ciclos(4);
            EXPECT_FALSE(accion->IsActiva());
            EXPECT_TRUE(Llamo("QuitaArma"));
            EXPECT_FALSE(bicho.IsEstado(PALABRA_ENTIDAD, AUApostarse::ESTADO_APOSTADO));
        }
        arma->desenfundada = false;
        arma->operacion = OPERACION_ARMA_NINGUNA;
        arma->fase = FASE_ARMA_QUIETA;
        arma->armaEnMano = CODIGO_ARMA_NINGUNA;
        arma->armaPedida = CODIGO_ARMA_NINGUNA;
    }
}

// A creature reported by event 247 is taken when nearer than 300 units and nearer than the one
// already reported; at 300 or farther it is ignored. Watching, a reported creature nearer than
// any seen becomes the target.
TEST_F(AUApostarsePrueba, Message247At300IsIgnored)
{
    blancos[0].SetPosicion({300.0f, 0.0f, 0.0f}, nullptr, 0);
    EXPECT_TRUE(accion->ProcesaMensaje(AUApostarse::EVENTO_CANDIDATO, &blancos[0]));
    EXPECT_EQ(accion->GetCandidato(), nullptr);
    blancos[1].SetPosicion({299.0f, 0.0f, 0.0f}, nullptr, 0);
    accion->ProcesaMensaje(AUApostarse::EVENTO_CANDIDATO, &blancos[1]);
    EXPECT_EQ(accion->GetCandidato(), &blancos[1]);
    blancos[2].SetPosicion({0.0f, 150.0f, 0.0f}, nullptr, 0);
    accion->ProcesaMensaje(AUApostarse::EVENTO_CANDIDATO, &blancos[2]);
    EXPECT_EQ(accion->GetCandidato(), &blancos[2]);
    accion->ProcesaMensaje(AUApostarse::EVENTO_CANDIDATO, &blancos[1]);
    EXPECT_EQ(accion->GetCandidato(), &blancos[2]);

    Vigila();
    vision.vistos.clear();
    Ve(0, 250.0f, 0.0);
    accion->ProcesaMensaje(AUApostarse::EVENTO_CANDIDATO, &blancos[1]);
    blancos[1].SetPosicion({100.0f, 0.0f, 0.0f}, nullptr, 0);
    Ciclos(1);
    EXPECT_EQ(accion->GetObjetivo(), &blancos[1]);
    EXPECT_TRUE(Llamo("DisparaABicho Blanco1"));
    EXPECT_EQ(accion->GetCandidato(), nullptr);
}

// Order 142 while the weapon is out only turns the character toward the point: the watch
// direction follows it, no weapon operation is asked for and the zone is not remembered. With the
// weapon back, the same order draws and remembers the zone.
TEST_F(AUApostarsePrueba, Order142OnlyTurns)
{
    Vigila();
    Orden o;
    o.SetTipo(V_VIGILA_ZONA);
    o.Get<ParametrosPunto>()->pos = {0.0f, 100.0f, 0.0f, nullptr};
    accion->ProcesaOrden(&o);
    EXPECT_EQ(accion->GetEstado(), AUApostarse::APOSTADO_GIRANDO_A_ZONA);
    EXPECT_EQ(accion->GetAnguloVigilancia(), 0x40000000u);
    EXPECT_FALSE(accion->IsVigilarZona());
    EXPECT_TRUE(arma->llamadas.empty());
    Ciclos(1);
    EXPECT_EQ(accion->GetEstado(), AUApostarse::APOSTADO_VIGILANDO);

    accion->Finaliza(FIN_ORDEN_CORRIENDO);
    ASSERT_FALSE(accion->IsActiva());
    arma->llamadas.clear();
    accion->ProcesaOrden(&o);
    EXPECT_TRUE(accion->IsVigilarZona());
    EXPECT_EQ(accion->GetZonaVigilancia().y, 100.0f);
    EXPECT_TRUE(Llamo("Desenfunda"));
    EXPECT_EQ(accion->GetEstado(), AUApostarse::APOSTADO_DESENFUNDANDO);
}

// Without a weapon handler (none is made yet in play) every watch order is refused and the action
// stays inactive; the vision keeps the watch bits it is given every tick.
TEST_F(AUApostarsePrueba, WithoutAHandlerTheWatchIsRefused)
{
    compor->manejadorArma.reset();
    arma = nullptr;
    for (const int32_t tipo : {V_SET_AP_DEPIE, V_SET_AP_TUMBADO, V_VIGILA_EN_VENTANA}) {
        Ordena(tipo);
        EXPECT_FALSE(accion->IsActiva());
        EXPECT_EQ(accion->GetResultado(), RESULTADO_RECHAZADA);
    }
    vision.modo = vision.segunda = 0;
    accion->AlGrabarMundo();
    EXPECT_EQ(vision.modo, 0x10000019u);
    EXPECT_EQ(vision.segunda, 0x80u);
}

}  // namespace
