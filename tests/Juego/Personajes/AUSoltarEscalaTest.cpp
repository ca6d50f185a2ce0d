// Putting a rolled-up ladder down out of a window, on the demo commando with a motor of the test's
// own (AguaPrueba.h): the window's door part, the drop cut short, the wait for the ladder to
// unroll, and whose in-use mark goes when the ladder is down.
#include <gtest/gtest.h>

#include <vector>

#include "AguaPrueba.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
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
    // The ladder ordered out of the window: walked there and turned; the drop is next.
    void HastaSoltar(int32_t orden)
    {
        const Orden o = OrdenBicho(orden, &ventana);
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
    Bicho ventana, escala;
    DatosVentana datosVentana;
    ComporAnotado* comporEscala = nullptr;  // owned by the ladder
};

// A window whose door part is open (this side or the other) refuses both ladders; a closed one
// takes them and marks the ladder in use.
TEST_F(AUSoltarEscalaDemo, AnOpenWindowRefusesBothLadders)
{
    struct Caso {
        int32_t orden, tipo;
        bool abierta;
    } const casos[] = {
        {V_SACA_ESCALA_POR_VENTANA, AUSoltarEscalaEnrollable::TIPO_ESCALA_CUERDA, true},
        {V_SACA_ESCALA_SABANA_POR_VENTANA, AUSoltarEscalaEnrollable::TIPO_ESCALA_SABANA, true},
        {V_SACA_ESCALA_POR_VENTANA, AUSoltarEscalaEnrollable::TIPO_ESCALA_CUERDA, false},
        {V_SACA_ESCALA_SABANA_POR_VENTANA, AUSoltarEscalaEnrollable::TIPO_ESCALA_SABANA, false},
        // The rope ladder ordered, only a sheet ladder carried.
        {V_SACA_ESCALA_POR_VENTANA, AUSoltarEscalaEnrollable::TIPO_ESCALA_SABANA, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.orden) + (c.abierta ? " open" : " closed") + " kind " + std::to_string(c.tipo));
        Lleva(c.tipo);
        datosVentana.abierta = c.abierta ? 1 : 0;
        const Orden o = OrdenBicho(c.orden, &ventana);
        EXPECT_TRUE(soltar->ProcesaOrden(&o));
        const bool acepta = !c.abierta && (c.orden == V_SACA_ESCALA_POR_VENTANA) ==
                                              (c.tipo == AUSoltarEscalaEnrollable::TIPO_ESCALA_CUERDA);
        EXPECT_EQ(soltar->IsActiva(), acepta);
        EXPECT_EQ(soltar->GetResultado(), acepta ? RESULTADO_ACEPTADA : RESULTADO_RECHAZADA);
        EXPECT_EQ(escala.GetEnUso(), acepta ? 1 : 0);
        EXPECT_EQ(soltar->GetTipoEscalera(), c.orden == V_SACA_ESCALA_POR_VENTANA
                                                 ? AUSoltarEscalaEnrollable::TIPO_ESCALA_CUERDA
                                                 : AUSoltarEscalaEnrollable::TIPO_ESCALA_SABANA);
        soltar->Finaliza(FIN_ORDEN);
        EXPECT_EQ(escala.GetEnUso(), 0);
        EXPECT_TRUE(Llevada()) << "nothing was put down";
        comando->GetObjetosPortados()->QuitaSinRestaurar(&escala);
    }
}

// The action ended while the drop animation runs still puts the ladder down, out of the window;
// the ladder's own in-use mark is cleared and the window's is left alone.
TEST_F(AUSoltarEscalaDemo, AnInterruptedDropStillPutsTheLadderDown)
{
    Lleva(AUSoltarEscalaEnrollable::TIPO_ESCALA_CUERDA);
    ventana.SetEnUso(1);
    HastaSoltar(V_SACA_ESCALA_POR_VENTANA);
    ASSERT_TRUE(Llevada());
    soltar->Finaliza(FIN_ORDEN);
    EXPECT_FALSE(soltar->IsActiva());
    EXPECT_FALSE(Llevada());
    EXPECT_EQ(escala.GetPosicion().x, datosVentana.salida.x) << "on the window's other side";
    EXPECT_EQ(escala.GetEnUso(), 0);
    EXPECT_EQ(ventana.GetEnUso(), 1);
}

// Handed to the world, the action waits for the ladder to say it has unrolled (message 67); any
// other message is not taken.
TEST_F(AUSoltarEscalaDemo, WithoutMessageSixtySevenTheActionWaits)
{
    Lleva(AUSoltarEscalaEnrollable::TIPO_ESCALA_SABANA);
    HastaSoltar(V_SACA_ESCALA_SABANA_POR_VENTANA);
    // The commando has no drop animation: the ladder goes down when it is found finished.
    soltar->Paso();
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
    for (const int32_t tipo : {AUSoltarEscalaEnrollable::TIPO_ESCALA_CUERDA, AUSoltarEscalaEnrollable::TIPO_ESCALA_SABANA}) {
        Lleva(tipo);
        ParametrosPersonaje registro;
        soltar->EntregaResultado(&registro);
        EXPECT_EQ(registro.IsCapacidad(11), tipo == AUSoltarEscalaEnrollable::TIPO_ESCALA_CUERDA);
        EXPECT_EQ(registro.IsCapacidad(30), tipo == AUSoltarEscalaEnrollable::TIPO_ESCALA_SABANA);
        comando->GetObjetosPortados()->QuitaSinRestaurar(&escala);
    }
}

}  // namespace
