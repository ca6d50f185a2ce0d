// Putting a rolled-up ladder down, on the demo commando with a motor of the test's own
// (AguaPrueba.h): an open window refuses it; against a wall edge of his floor (made one a ladder
// may go down from) the drop cut short still puts it down, and the action waits for the ladder to
// unroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AguaPrueba.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Personajes/AUSoltarEscalaEnrollable.h"

namespace {

class ComporAnotado : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override { eventos.push_back(codigo); }
    std::vector<int32_t> eventos;
};

class AUSoltarEscalaDemo : public prueba::AguaDemo {
protected:
    void SetUp() override
    {
        prueba::AguaDemo::SetUp();
        if (HasFatalFailure()) return;
        Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
        ASSERT_NE(comando->GetObjetosPortados(), nullptr);
        const Vector3D& c = comando->GetPosicion();
        ventana.SetEscenario(comando->GetEscenario());
        ventana.SetPosicion({c.x + 5.0f, c.y, c.z}, comando->GetPoligono(), 0);
        ventana.SetTipoCompor(TIPO_COMPOR_VENTANA, &datosVentana);
        datosVentana.salida = {c.x + 40.0f, c.y, c.z, comando->GetPoligono()};
        escala.PonCompor(comporEscala = new ComporAnotado);
        soltar = new AUSoltarEscalaEnrollable;
        ASSERT_EQ(soltar->Configura(nullptr), 0);
        ASSERT_EQ(soltar->Engancha(comando, compor), 0);
        compor->acciones.Anade(soltar);  // owned by the behaviour from here on
    }
    void TearDown() override
    {
        if (borde != nullptr) borde->gemelo->flags = flagsGemelo;
        if (comando != nullptr) {
            compor->accionActual = nullptr;
            comando->GetObjetosPortados()->QuitaSinRestaurar(&escala);
        }
        prueba::AguaDemo::TearDown();
    }
    // The commando carries a ladder of that kind.
    void Lleva(int32_t tipo)
    {
        escala.PonTipoCompor(tipo);
        ASSERT_EQ(comando->GetObjetosPortados()->Anade(&escala), 0);
    }
    bool Llevada() { return comando->GetObjetosPortados()->BuscaPorTipo(escala.GetTipoCompor(), nullptr) != nullptr; }
    // An edge of the commando's floor with walkable floor beyond, made one a ladder may be let
    // down from; the order to lay the ladder there at its middle.
    Orden OrdenPared(int32_t tipo)
    {
        Orden o;
        o.SetTipo(tipo);
        PoligonoMapa* suelo = comando->GetPoligono();
        for (int32_t i = 0; borde == nullptr && i < suelo->numTramos; ++i) {
            TramoPoligono* t = &suelo->tramos[i];
            if (t->gemelo != nullptr && t->vecino != nullptr && t->vecino->IsTransitable() && t->origen != nullptr &&
                t->destino != nullptr) {
                borde = t;
                flagsGemelo = t->gemelo->flags;
                t->gemelo->flags = (flagsGemelo | TRAMO_ESCALA_DESPLEGABLE) & ~TRAMO_ESCALA;
            }
        }
        EXPECT_NE(borde, nullptr);
        if (borde == nullptr) return o;
        const float x = 0.5f * (borde->origen->x + borde->destino->x);
        const float y = 0.5f * (borde->origen->y + borde->destino->y);
        *o.Get<ParametrosPared>() = {borde, PosMundo{x, y, suelo->GetAlturaEn(x, y), suelo}};
        return o;
    }
    // The ladder ordered against the wall: walked there and turned; the drop is next.
    void HastaSoltar(int32_t orden)
    {
        const Orden o = OrdenPared(orden);
        EXPECT_TRUE(soltar->ProcesaOrden(&o));
        ASSERT_EQ(soltar->GetEstado(), AUSoltarEscalaEnrollable::SOLTAR_ANDANDO);
        EXPECT_EQ(escala.GetEnUso(), 1);
        TerminaMarcha(true);
        soltar->Paso();
        ASSERT_EQ(soltar->GetEstado(), AUSoltarEscalaEnrollable::SOLTAR_GIRANDO);
        TerminaMarcha(true);
        soltar->Paso();
        ASSERT_EQ(soltar->GetEstado(), AUSoltarEscalaEnrollable::SOLTAR_ANIMANDO);
    }

    AUSoltarEscalaEnrollable* soltar = nullptr;
    Bicho ventana, otra, escala;
    DatosVentana datosVentana, datosOtra;
    ComporAnotado* comporEscala = nullptr;  // owned by the ladder
    TramoPoligono* borde = nullptr;
    uint32_t flagsGemelo = 0;
};

// A window whose door part is open, on this side or the other, refuses both ladders; so does a
// window order without the ladder of its kind. The ladder is left carried and not in use.
TEST_F(AUSoltarEscalaDemo, AnOpenWindowRefusesBothLadders)
{
    datosVentana.enlazada = &otra;
    otra.SetTipoCompor(TIPO_COMPOR_VENTANA, &datosOtra);
    struct Caso {
        int32_t orden, tipo;
        uint8_t abierta, otraAbierta;
    } const casos[] = {
        {V_SACA_ESCALA_POR_VENTANA, AUSoltarEscalaEnrollable::TIPO_ESCALA_CUERDA, 1, 0},
        {V_SACA_ESCALA_SABANA_POR_VENTANA, AUSoltarEscalaEnrollable::TIPO_ESCALA_SABANA, 1, 0},
        {V_SACA_ESCALA_POR_VENTANA, AUSoltarEscalaEnrollable::TIPO_ESCALA_CUERDA, 0, 1},
        {V_SACA_ESCALA_SABANA_POR_VENTANA, AUSoltarEscalaEnrollable::TIPO_ESCALA_SABANA, 0, 1},
        // The rope ladder ordered, only a sheet ladder carried.
        {V_SACA_ESCALA_POR_VENTANA, AUSoltarEscalaEnrollable::TIPO_ESCALA_SABANA, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.orden) + " open " + std::to_string(c.abierta) + "/" +
                     std::to_string(c.otraAbierta) + " kind " + std::to_string(c.tipo));
        Lleva(c.tipo);
        datosVentana.abierta = c.abierta;
        datosOtra.abierta = c.otraAbierta;
        voces.voces.clear();
        const Orden o = OrdenBicho(c.orden, &ventana);
        EXPECT_TRUE(soltar->ProcesaOrden(&o));
        EXPECT_FALSE(soltar->IsActiva());
        EXPECT_EQ(soltar->GetResultado(), RESULTADO_RECHAZADA);
        EXPECT_EQ(escala.GetEnUso(), 0);
        EXPECT_TRUE(Llevada()) << "nothing was put down";
        EXPECT_EQ(soltar->GetTipoEscalera(), c.orden == V_SACA_ESCALA_POR_VENTANA
                                                 ? AUSoltarEscalaEnrollable::TIPO_ESCALA_CUERDA
                                                 : AUSoltarEscalaEnrollable::TIPO_ESCALA_SABANA);
        comando->GetObjetosPortados()->QuitaSinRestaurar(&escala);
    }
}

// The action ended while the drop animation runs still puts the ladder down where the character
// stands by the wall, and tells the world, which tells the ladder; its in-use mark goes.
TEST_F(AUSoltarEscalaDemo, AnInterruptedDropStillPutsTheLadderDown)
{
    Lleva(AUSoltarEscalaEnrollable::TIPO_ESCALA_CUERDA);
    HastaSoltar(V_DEJA_ESCALA);
    ASSERT_TRUE(Llevada());
    soltar->Finaliza(FIN_ORDEN);
    EXPECT_FALSE(soltar->IsActiva());
    EXPECT_FALSE(Llevada());
    EXPECT_EQ(escala.GetEnUso(), 0);
    const std::vector<int32_t>& e = comporEscala->eventos;
    EXPECT_NE(std::find(e.begin(), e.end(), 62), e.end()) << "the place by the wall";
    EXPECT_NE(std::find(e.begin(), e.end(), 65), e.end()) << "the character";
}

// Handed to the world, the action waits for the ladder to say it has unrolled (message 67); any
// other message is not taken.
TEST_F(AUSoltarEscalaDemo, WithoutMessageSixtySevenTheActionWaits)
{
    Lleva(AUSoltarEscalaEnrollable::TIPO_ESCALA_SABANA);
    HastaSoltar(V_DEJA_ESCALA_SABANA);
    // The ladder goes down at the drop animation's mark.
    for (int32_t i = 0; i < 30 && !soltar->IsEscaleraColocada(); ++i) {
        soltar->Paso();
        compor->PasoReproductor(false);
    }
    ASSERT_EQ(soltar->GetEstado(), AUSoltarEscalaEnrollable::SOLTAR_ENTREGADA);
    EXPECT_TRUE(soltar->IsEscaleraColocada());
    EXPECT_FALSE(Llevada());
    for (int32_t i = 0; i < 10; ++i) soltar->Paso();
    EXPECT_EQ(soltar->GetEstado(), AUSoltarEscalaEnrollable::SOLTAR_ENTREGADA);
    EXPECT_FALSE(soltar->ProcesaMensaje(5, nullptr));
    soltar->Paso();
    EXPECT_EQ(soltar->GetEstado(), AUSoltarEscalaEnrollable::SOLTAR_ENTREGADA);
    EXPECT_TRUE(soltar->ProcesaMensaje(AUSoltarEscalaEnrollable::MENSAJE_ESCALA_LISTA, nullptr));
    soltar->Paso();
    EXPECT_FALSE(soltar->IsActiva());
    EXPECT_EQ(escala.GetEnUso(), 0);
}

// The status record offers each ladder while it is carried.
TEST_F(AUSoltarEscalaDemo, TheCarriedLaddersAreOffered)
{
    for (const int32_t tipo :
         {AUSoltarEscalaEnrollable::TIPO_ESCALA_CUERDA, AUSoltarEscalaEnrollable::TIPO_ESCALA_SABANA}) {
        Lleva(tipo);
        ParametrosPersonaje registro;
        soltar->EntregaResultado(&registro);
        EXPECT_EQ(registro.IsCapacidad(11), tipo == AUSoltarEscalaEnrollable::TIPO_ESCALA_CUERDA);
        EXPECT_EQ(registro.IsCapacidad(30), tipo == AUSoltarEscalaEnrollable::TIPO_ESCALA_SABANA);
        comando->GetObjetosPortados()->QuitaSinRestaurar(&escala);
    }
}

}  // namespace
