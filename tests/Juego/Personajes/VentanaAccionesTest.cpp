// The two window actions, the jump out of a window (`AUSaltarPorTransfer`) and the look through a
// passage (`AUMirarPorTransfer`), on a soldier with a real pedestrian motor standing in a room
// (see PeatonEnSala.h) in front of a window. The window publishes its interaction record (its
// ladder, cable, gutter, facade and far-side clone) and its placement record (what the motor
// reads) through the faces; the soldier's character data come from the test's interaction face.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Motores/CarasMotor.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/Peaton/PeatonEnSala.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AUMirarPorTransfer.h"
#include "Juego/Personajes/AUSaltarPorTransfer.h"
#include "AndantePrueba.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

constexpr uint32_t MEDIA_VUELTA = 0x80000000u;

class ColocacionVentana : public ServiciosColocacionJuego {
public:
    const DatosVentana* GetDatosVentana(const Bicho* b) override { return b == ventana ? &datos : nullptr; }
    const Bicho* ventana = nullptr;
    DatosVentana datos;
};

class VentanaAcciones : public prueba::PeatonEnSala, public ServiciosInteraccion {
protected:
    void SetUp() override
    {
        prueba::PeatonEnSala::SetUp();
        Prepara({"SALTO_VENTANA_T1", "SALTA_VENTANA_IMPULSO"}, 90.0f);
        yo.SetMotor(&motor);
        PonServiciosColocacion(&colocacion);
        PonServiciosInteraccion(this);
        for (Bicho* b : {&ventana, &clon}) {
            b->SetNombre(b == &ventana ? "Ventana" : "Clon");
            b->PonTipoCompor(TIPO_COMPOR_VENTANA);
            b->SetPoligono(sala);
            b->PonPosicion({100.0f, 50.0f, 0.0f});
            b->SetAngulo(MEDIA_VUELTA);
        }
        colocacion.ventana = &ventana;
        colocacion.datos.banderas = BANDERA_VENTANA_IMPULSO;
        colocacion.datos.salida = {110.0f, 50.0f, 0.0f, sala};
        colocacion.datos.puntoSuelo = {150.0f, 50.0f, 0.0f, sala};
        interaccion.banderas = BANDERA_VENTANA_PASA | BANDERA_VENTANA_SALTA;
        interaccion.enlazada = &clon;
        personaje.terceraPalabra = 0x20;
    }
    void TearDown() override
    {
        PonServiciosInteraccion(nullptr);
        PonServiciosColocacion(nullptr);
        yo.SetMotor(nullptr);
        prueba::PeatonEnSala::TearDown();
    }
    // ServiciosInteraccion: the soldier's data, and the window's and its clone's records.
    bool GetDatosPersonaje(const Bicho* b, DatosPersonajeInteraccion& d) override
    {
        if (b != &yo) return false;
        d = personaje;
        return true;
    }
    const DatosVentana* GetDatosVentana(const Bicho* b) override
    {
        return b == &ventana ? &interaccion : (b == &clon ? &interaccionClon : nullptr);
    }

    // An action configured from its data node and bound to the soldier.
    template <class A>
    void Prepara(A& accion, const std::string& claves)
    {
        FicheroDatosTexto datos;
        ASSERT_EQ(datos.LeeTexto(("[ " + claves + " ]").c_str(), nullptr), 0);
        ASSERT_EQ(accion.Configura(datos.GetRaiz()), 0);
        ASSERT_EQ(accion.Engancha(&yo, &compor), 0);
    }
    using prueba::PeatonEnSala::Prepara;
    Orden OrdenVentana(int32_t tipo)
    {
        Orden orden;
        orden.SetTipo(tipo);
        if (ParametrosBicho* p = orden.Get<ParametrosBicho>()) p->bicho = &ventana;
        return orden;
    }

    ColocacionVentana colocacion;
    DatosVentana interaccion;
    DatosVentana interaccionClon;
    DatosPersonajeInteraccion personaje;
    Bicho ventana, clon, escala, gancho;
    Cable cable;  // the window's cable and its gutter
    Cable canalon;
    prueba::ComporPrueba compor{&yo};
};

// The order chooses only the approach and the run-up; the exit taken is the first the window offers
// and the switches allow: run-up, hook, ladder, cable, facade, gutter.
TEST_F(VentanaAcciones, TheExitPriorityTakesAUsableLadderBeforeTheFacade)
{
    struct Caso {
        const char* que;
        int32_t orden;
        std::string claves;
        bool escala, cable, fachada, canalon, gancho;
        int32_t salida;
    } const casos[] = {
        {"to the facade, a ladder there", V_SALTA_POR_VENTANA_A_FACHADA, ".ESCALA 1 .FACHADA 1 .CANALON 1", true, false,
         true, true, false, AUSaltarPorTransfer::SALIDA_POR_ESCALA},
        {"run-up ordered and allowed", V_SALTA_POR_VENTANA_CON_IMPULSO, ".IMPULSO 1 .ESCALA 1", true, false, false,
         false, false, AUSaltarPorTransfer::SALIDA_POR_IMPULSO},
        {"run-up ordered, IMPULSO off", V_SALTA_POR_VENTANA_CON_IMPULSO, ".ESCALA 1", true, false, false, false, false,
         AUSaltarPorTransfer::SALIDA_POR_ESCALA},
        {"run-up allowed, not ordered", V_SALTA_POR_VENTANA_A_CANALON, ".IMPULSO 1 .CANALON 1", false, false, false,
         true, false, AUSaltarPorTransfer::SALIDA_POR_CANALON},
        {"hook before ladder", V_SALTA_POR_VENTANA_A_ESCALA, ".GANCHO 1 .ESCALA 1", true, false, false, false, true,
         AUSaltarPorTransfer::SALIDA_POR_GANCHO},
        {"cable switched off", V_SALTA_POR_VENTANA_A_CABLE, ".FACHADA 1", false, true, true, false, false,
         AUSaltarPorTransfer::SALIDA_POR_FACHADA},
        {"cable before facade", V_SALTA_POR_VENTANA_A_CABLE, ".FACHADA 1 .CABLE 1", false, true, true, false, false,
         AUSaltarPorTransfer::SALIDA_POR_CABLE},
        {"nothing allowed", V_SALTA_POR_VENTANA_A_CANALON, ".ESCALA 1", false, true, true, true, false,
         AUSaltarPorTransfer::SALIDA_NINGUNA},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        AUSaltarPorTransfer salto;
        Prepara(salto, c.claves);
        interaccion.escala = c.escala ? &escala : nullptr;
        interaccion.cable = c.cable ? &cable : nullptr;
        interaccion.idFachada = c.fachada ? 3 : -1;
        interaccion.canalon = c.canalon ? &canalon : nullptr;
        interaccionClon.cuerda = c.gancho ? &gancho : nullptr;
        const Orden orden = OrdenVentana(c.orden);
        EXPECT_TRUE(salto.ProcesaOrden(&orden));
        EXPECT_EQ(salto.GetEstado(), AUSaltarPorTransfer::SALTO_ANDANDO);
        EXPECT_EQ(salto.GetTransfer(), &ventana);
        EXPECT_EQ(salto.IsConImpulso(), c.orden == V_SALTA_POR_VENTANA_CON_IMPULSO);
        EXPECT_EQ(salto.EligeSalida(&ventana), c.salida);
        salto.Finaliza(FIN_PROPIO);
    }
    // Order 131 reaches the action but starts nothing; an order without a window neither.
    AUSaltarPorTransfer salto;
    Prepara(salto, "");
    const Orden saltaPorTransfer = OrdenVentana(V_SALTA_POR_TRANSFER);
    EXPECT_FALSE(salto.ProcesaOrden(&saltaPorTransfer));
    Orden sinVentana = OrdenVentana(V_SALTA_POR_VENTANA_A_CANALON);
    sinVentana.Get<ParametrosBicho>()->bicho = nullptr;
    EXPECT_TRUE(salto.ProcesaOrden(&sinVentana));
    EXPECT_EQ(salto.GetEstado(), AUSaltarPorTransfer::SALTO_QUIETO);
}

// The switches of the action's data are published every tick, jump or not: one window-exit bit
// each, and the jump bit while the action may be cancelled; the interaction tests see them as the
// character's window abilities.
TEST_F(VentanaAcciones, TheSwitchesArePublishedAsWindowExits)
{
    struct Caso {
        std::string claves;
        uint32_t bits;
    } const casos[] = {
        {"", 0},
        {".FACHADA 1", 0x1},
        {".CABLE 1", 0x2},
        {".CALLE 1", 0x4},
        {".CANALON 1", 0x8},
        {".ESCALA 1", 0x10},
        {".IMPULSO 1", 0x20},
        {".GANCHO 1", 0x2000},
        {".FACHADA 1 .CABLE 1 .CALLE 1 .CANALON 1 .ESCALA 1 .IMPULSO 1 .GANCHO 1", 0x203f},
        {".IMPULSO 0 .ESCALA 1", 0x10},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.claves);
        AUSaltarPorTransfer salto;
        Prepara(salto, c.claves);
        ParametrosPersonaje registro;
        registro.salidasVentana = PP_SALIDAS_GOLPEADO;
        salto.EntregaResultado(&registro);
        EXPECT_EQ(registro.salidasVentana, c.bits | PP_SALIDAS_GOLPEADO) << "bits are only set";
        EXPECT_NE(registro.accionesPosibles3 & 0x20u, 0u);
    }
}

// Leaving a window from the look (order 291) hands the run-up jump to the motor only with the
// switch "IMPULSO" on; either way the action goes on to wait for the motor, and ends once the
// motor stops.
TEST_F(VentanaAcciones, WithImpulsoOffOrder291OnlyEndsTheAction)
{
    interaccion.canalon = &canalon;
    personaje.habilidadesVentana = 0x8;
    for (const bool impulso : {true, false}) {
        SCOPED_TRACE(impulso ? "IMPULSO on" : "IMPULSO off");
        Prepara({"SALTO_VENTANA_T1", "SALTA_VENTANA_IMPULSO"}, 90.0f);
        AUMirarPorTransfer mirar;
        Prepara(mirar, impulso ? ".IMPULSO 1" : "");
        const Orden orden = OrdenVentana(V_SAL_DE_VENTANA_A_SUELO);
        EXPECT_TRUE(mirar.ProcesaOrden(&orden));
        EXPECT_EQ(mirar.GetEstado(), AUMirarPorTransfer::MIRAR_SALIENDO);
        EXPECT_EQ(motor.GetEstadoPeaton(), impulso ? EP_VENTANA_SALTO_LARGO_T1 : EP_NORMAL);
        EXPECT_EQ(motor.GetEstadoMotor(), impulso ? MOV_EN_CURSO : MOV_PARADO);
        if (!impulso) motor.Para();
        for (int32_t i = 0; i < 200 && mirar.IsActiva(); ++i) {
            motor.InicioTick();
            mirar.Paso();
        }
        EXPECT_FALSE(mirar.IsActiva());
    }
    // A window the soldier may not leave this way: nothing happens at all.
    personaje.habilidadesVentana = 0;
    AUMirarPorTransfer mirar;
    Prepara(mirar, ".IMPULSO 1");
    const Orden orden = OrdenVentana(V_SAL_DE_VENTANA_A_SUELO);
    EXPECT_TRUE(mirar.ProcesaOrden(&orden));
    EXPECT_EQ(mirar.GetEstado(), AUMirarPorTransfer::MIRAR_QUIETO);
}

// Order 123, although routed to the look action, starts nothing; 122 is taken whatever the state.
TEST_F(VentanaAcciones, TheLookTakesItsOrdersAndNotOrder123)
{
    AUMirarPorTransfer mirar;
    Prepara(mirar, "");
    const Orden centra = OrdenVentana(V_CENTRA_VENTANA_DRAMATICA);
    EXPECT_FALSE(mirar.ProcesaOrden(&centra));
    const Orden deja = OrdenVentana(V_DEJA_DE_ASOMARTE);
    EXPECT_TRUE(mirar.ProcesaOrden(&deja));
    EXPECT_EQ(mirar.GetEstado(), AUMirarPorTransfer::MIRAR_QUIETO);
    // Looking at something that is no passage is refused.
    Bicho nada;
    Orden asomate;
    asomate.SetTipo(V_ASOMATE_A_TRANSFER);
    asomate.Get<ParametrosBicho>()->bicho = &nada;
    EXPECT_TRUE(mirar.ProcesaOrden(&asomate));
    EXPECT_EQ(mirar.GetResultado(), RESULTADO_RECHAZADA);
    EXPECT_EQ(mirar.GetEstado(), AUMirarPorTransfer::MIRAR_QUIETO);
}

// Both actions save their fields and the window by name, load them into a fresh action and save
// the same bytes; a state out of range fails the load.
TEST_F(VentanaAcciones, BothActionsSaveLoadAndSaveTheSameBytes)
{
    MundoGrabaCargaBichos mundo({&yo, &ventana}, lista->GetGeometria(0));
    AUSaltarPorTransfer salto;
    Prepara(salto, ".CANALON 1 .GANCHO 1");
    const Orden orden = OrdenVentana(V_SALTA_POR_VENTANA_CON_IMPULSO);
    salto.ProcesaOrden(&orden);
    AUMirarPorTransfer mirar;
    Prepara(mirar, ".CABLE 1");
    auto guarda = [](AccionUsuario& a) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a.Serializa(d, f); });
    };
    auto carga = [](AccionUsuario& a, const std::vector<uint8_t>& bytes) {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a.Serializa(d, f); }, bytes);
    };
    const std::vector<uint8_t> bytesSalto = guarda(salto);
    AUSaltarPorTransfer saltoCargado;
    ASSERT_EQ(carga(saltoCargado, bytesSalto), 0);
    EXPECT_EQ(guarda(saltoCargado), bytesSalto);
    EXPECT_EQ(saltoCargado.GetTransfer(), &ventana);
    EXPECT_EQ(saltoCargado.GetEstado(), AUSaltarPorTransfer::SALTO_ANDANDO);
    EXPECT_TRUE(saltoCargado.IsConImpulso());
    const std::vector<uint8_t> bytesMirar = guarda(mirar);
    AUMirarPorTransfer mirarCargado;
    ASSERT_EQ(carga(mirarCargado, bytesMirar), 0);
    EXPECT_EQ(guarda(mirarCargado), bytesMirar);
    EXPECT_EQ(mirarCargado.GetIdVista(), -1);

    // The state is the first word after the base block: 10 is no state of the jump.
    AccionUsuario base;
    ASSERT_EQ(base.Configura(nullptr), 0);
    ASSERT_EQ(base.Engancha(&yo, &compor), 0);
    const size_t inicio = guarda(base).size();
    std::vector<uint8_t> mala = bytesSalto;
    mala[inicio] = 10;
    AUSaltarPorTransfer rechazado;
    EXPECT_NE(carga(rechazado, mala), 0);
    EXPECT_EQ(rechazado.GetEstado(), AUSaltarPorTransfer::SALTO_QUIETO);
}

}  // namespace
