// Looking through a window in the demo mission: the commando, with the look-through action, is
// ordered to look through a window standing 40 units ahead of him, facing him. He walks to it
// (the movement manager's approach), turns and looks; then the far scene is left to the main camera, or, when it is shown as a
// separate view, an inset view of the window is asked for. Order 122 undoes the look.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "AndantePrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Motores/CarasMotor.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Personajes/AUMirarPorTransfer.h"
#include "Juego/Personajes/CarasPersonajes.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "comun/EscenaDemo.h"

namespace {

constexpr uint32_t MEDIA_VUELTA = 0x80000000u;
constexpr int32_t ID_VISTA = 7;

// The squad's own data, and the test's window record.
class InteraccionConVentana : public InteraccionPersonajes {
public:
    const DatosVentana* GetDatosVentana(const Bicho* b) override { return b == ventana ? &datos : nullptr; }
    const Bicho* ventana = nullptr;
    DatosVentana datos;
};

// The window's placement record: its pass point lies beside the commando, in his scene.
class ColocacionConVentana : public ServiciosColocacionJuego {
public:
    const DatosVentana* GetDatosVentana(const Bicho* b) override { return b == ventana ? &datos : nullptr; }
    const Bicho* ventana = nullptr;
    DatosVentana datos;
};

// What the look asks of the viewers and the interface.
class VistasMirada : public ServiciosPersonajes {
public:
    int32_t PideVistaObjeto(Bicho* b, int32_t tipo, Bicho* paso) override
    {
        pedidas.push_back({b, tipo, paso});
        return ID_VISTA;
    }
    void QuitaPeticionVista(int32_t id) override { quitadas.push_back(id); }
    bool IsEscenarioConPeticiones(int32_t) override { return aparte; }
    void EmpiezaMirada(Bicho*) override { ++miradas; }
    void TerminaMirada(Bicho*) override { --miradas; }
    struct Peticion {
        Bicho* bicho;
        int32_t tipo;
        Bicho* paso;
    };
    std::vector<Peticion> pedidas;
    std::vector<int32_t> quitadas;
    bool aparte = false;
    int32_t miradas = 0;
};

class MirarPorVentanaDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        comando = escena.GetMundo().BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        andante = std::make_unique<prueba::Andante>(escena, comando);
        ASSERT_TRUE(andante->listo);
        mirar = new AUMirarPorTransfer;
        ASSERT_EQ(mirar->Configura(nullptr), 0);
        ASSERT_EQ(mirar->Engancha(comando, &andante->compor), 0);
        andante->compor.acciones.Anade(mirar);

        const Vector3D p = comando->GetPosicion();
        const float rumbo = static_cast<float>(static_cast<int32_t>(comando->GetAngulo())) * 1.4629181e-9f;
        ventana.SetNombre("VentanaMirada");
        ventana.PonTipoCompor(TIPO_COMPOR_VENTANA);
        ventana.SetDatosTipo(&interaccion.datos);  // a window publishes kind data
        ventana.SetPosicionEnEscena(comando->GetEscenario(),
                                    {p.x + 40.0f * std::cos(rumbo), p.y + 40.0f * std::sin(rumbo), p.z},
                                    comando->GetPoligono());
        ventana.SetAngulo(comando->GetAngulo() + MEDIA_VUELTA);
        interaccion.ventana = &ventana;
        interaccion.datos.banderas = BANDERA_VENTANA_MIRA | BANDERA_VENTANA_PASA;
        colocacion.ventana = &ventana;
        colocacion.datos.salida = {p.x, p.y, p.z, comando->GetPoligono()};
        colocacionAntes = &GetServiciosColocacion();
        PonServiciosColocacion(&colocacion);
        interaccionAntes = &GetServiciosInteraccion();
        personajesAntes = &GetServiciosPersonajes();
        PonServiciosInteraccion(&interaccion);
        PonServiciosPersonajes(&vistas);
    }
    void TearDown() override
    {
        andante.reset();
        PonServiciosPersonajes(personajesAntes);
        PonServiciosInteraccion(interaccionAntes);
        PonServiciosColocacion(colocacionAntes);
    }
    Orden OrdenVentana(int32_t tipo)
    {
        Orden orden;
        orden.SetTipo(tipo);
        if (ParametrosBicho* p = orden.Get<ParametrosBicho>()) p->bicho = &ventana;
        return orden;
    }

    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    std::unique_ptr<prueba::Andante> andante;
    AUMirarPorTransfer* mirar = nullptr;
    Bicho ventana;
    InteraccionConVentana interaccion;
    ColocacionConVentana colocacion;
    ServiciosColocacion* colocacionAntes = nullptr;
    VistasMirada vistas;
    ServiciosInteraccion* interaccionAntes = nullptr;
    ServiciosPersonajes* personajesAntes = nullptr;
};

// Into a scene shown in the main view the camera follows the look; into a separate view an inset
// view of the window is asked for and the main camera is left alone. Either way the commando
// stays leaning at the window until order 122, which withdraws the inset view.
TEST_F(MirarPorVentanaDemo, AnInsetViewOrTheCamera)
{
    for (const bool aparte : {false, true}) {
        SCOPED_TRACE(aparte ? "separate view" : "main view");
        vistas = VistasMirada{};
        vistas.aparte = aparte;
        andante->Ordena(OrdenVentana(V_ASOMATE_A_TRANSFER));
        ASSERT_EQ(mirar->GetEstado(), AUMirarPorTransfer::MIRAR_ANDANDO);
        EXPECT_EQ(mirar->GetResultado(), RESULTADO_ACEPTADA);
        // The window has neither an approach definition nor a body: the approach ends once the
        // commando stands on its spot.
        EXPECT_LT(andante->TickHastaFin(400), 400);
        EXPECT_EQ(mirar->GetEstado(), AUMirarPorTransfer::MIRAR_QUIETO);
        EXPECT_EQ(comando->GetVentanaEnUso(), &ventana) << "leaning at the window";
        EXPECT_TRUE(mirar->IsVentanaAbierta());
        EXPECT_EQ(mirar->GetTransfer(), &ventana);
        if (aparte) {
            ASSERT_EQ(vistas.pedidas.size(), 1u);
            EXPECT_EQ(vistas.pedidas[0].bicho, comando);
            EXPECT_EQ(vistas.pedidas[0].tipo, 2);
            EXPECT_EQ(vistas.pedidas[0].paso, &ventana);
            EXPECT_EQ(mirar->GetIdVista(), ID_VISTA);
            EXPECT_EQ(vistas.miradas, 0) << "the interface is not told";
        } else {
            EXPECT_TRUE(vistas.pedidas.empty());
            EXPECT_EQ(vistas.miradas, 1) << "the interface is told a look began";
        }
        andante->Ordena(OrdenVentana(V_DEJA_DE_ASOMARTE));
        EXPECT_EQ(comando->GetVentanaEnUso(), nullptr);
        EXPECT_EQ(vistas.miradas, 0);
        EXPECT_EQ(vistas.quitadas, aparte ? std::vector<int32_t>{ID_VISTA} : std::vector<int32_t>{});
        EXPECT_FALSE(mirar->IsActiva());
    }
}

// The main view, counting how often a follow moves it.
class CamaraContada : public CaraVistaPrincipal {
public:
    bool HayVista() override { return true; }
    Bicho* GetBichoSubInterfaz() override { return seguido; }
    void MuestraConservandoPunto(int32_t, const float*, uint32_t, uint32_t, float) override { ++movimientos; }
    void PonEnVista(int32_t, const PosMundo&, uint32_t, uint32_t) override { ++movimientos; }
    Bicho* seguido = nullptr;
    int32_t movimientos = 0;
};

// Order 122 while the looking animation still plays undoes the look without bringing the camera
// back, and no look began; once the look is set up, the same order brings the camera back.
TEST_F(MirarPorVentanaDemo, Order122DuringTheLookLeavesTheCameraAlone)
{
    CamaraContada camara;
    camara.seguido = comando;
    struct Restaura {
        CaraVistaPrincipal* antes = g_VistaPrincipal;
        ~Restaura() { g_VistaPrincipal = antes; }
    } restaura;
    g_VistaPrincipal = &camara;
    struct Caso {
        const char* nombre;
        int32_t estadoAlOrdenar;
        bool camaraVuelve;
    };
    const Caso casos[] = {
        {"while the looking animation plays", AUMirarPorTransfer::MIRAR_MIRANDO, false},
        {"once the look is set up", AUMirarPorTransfer::MIRAR_QUIETO, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        vistas = VistasMirada{};
        andante->Ordena(OrdenVentana(V_ASOMATE_A_TRANSFER));
        for (int32_t i = 0; i < 400 && mirar->GetEstado() != AUMirarPorTransfer::MIRAR_MIRANDO; ++i) andante->Tick();
        ASSERT_EQ(mirar->GetEstado(), AUMirarPorTransfer::MIRAR_MIRANDO);
        if (caso.estadoAlOrdenar == AUMirarPorTransfer::MIRAR_QUIETO) {
            andante->Tick();
            ASSERT_EQ(mirar->GetEstado(), AUMirarPorTransfer::MIRAR_QUIETO);
            EXPECT_EQ(vistas.miradas, 1);
        } else {
            EXPECT_EQ(vistas.miradas, 0) << "no look began yet";
        }
        EXPECT_EQ(comando->GetVentanaEnUso(), &ventana);
        const int32_t antesDeDejar = camara.movimientos;
        andante->Ordena(OrdenVentana(V_DEJA_DE_ASOMARTE));
        EXPECT_EQ(camara.movimientos > antesDeDejar, caso.camaraVuelve);
        EXPECT_EQ(comando->GetVentanaEnUso(), nullptr);
        EXPECT_FALSE(mirar->IsVentanaAbierta());
        EXPECT_FALSE(mirar->IsActiva());
        EXPECT_TRUE(vistas.pedidas.empty());
    }
}

}  // namespace
