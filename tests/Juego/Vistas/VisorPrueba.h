// Fixtures of the viewer window's tests: a world whose scenario list holds the demo interior (a 3D
// background model), the demo camera views (a flat scenario) and a scenario without graphics; a
// viewer manager and a mission environment that record what the viewer asks of them, and a glide
// that the test steps.
#pragma once

#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "EngineGrafico/Escena/GERender3D.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/EscenariosPrueba.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Escenarios/VistaEscenarioGrafica.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Vistas/V_Visor.h"
#include "data/SistemaFicheros.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace prueba_visor {

constexpr int32_t kInterior = 0, kPlano = 1, kVacio = 2;

class GestorFalso : public CaraGestorVisores {
public:
    int32_t GetDisposicion() const override { return disposicion; }
    int32_t GetDetalleFondo() const override { return detalle; }
    int32_t GetModoMalla() const override { return malla; }
    bool IsForzarRepintado() const override { return forzar; }
    bool IsBotonesDerecha() const override { return derecha; }
    bool IsPixelEntero() const override { return true; }
    void HazActivo(V_Visor& v) override { activado = &v; }
    void CierraDramatico() override { ++cierres; }
    void MuestraEnActivo(int32_t e, const float punto[3], int32_t v, float i, float g) override
    {
        muestras.push_back({float(e), punto[0], punto[1], punto[2], float(v), i, g});
    }
    void ActualizaOyente() override { ++oyentes; }
    void AvisaEscenarioCambiado() override { escenarioCambiado = true; }

    int32_t disposicion = 0, detalle = 0, malla = 0;
    bool forzar = false, derecha = false;
    V_Visor* activado = nullptr;
    int32_t cierres = 0, oyentes = 0;
    bool escenarioCambiado = false;
    std::vector<std::vector<float>> muestras;
};

// A glide that, stepped by the test, brings the middle of the view to its end point.
class DeslizamientoFalso : public CaraMovimientoVisor {
public:
    DeslizamientoFalso(V_Visor& v, const float p[2]) : visor(v), destino{p[0], p[1]} {}
    bool IsSeguimiento() const override { return false; }
    Bicho* GetBicho() const override { return nullptr; }
    void SetDestino(const float p[2]) override
    {
        destino[0] = p[0];
        destino[1] = p[1];
    }
    // One step of a quarter of the remaining way.
    void Paso()
    {
        float c[2];
        visor.GetCentro(c);
        const float p[2] = {c[0] + (destino[0] - c[0]) * 0.25f, c[1] + (destino[1] - c[1]) * 0.25f};
        visor.GetCamara()->SetPosicionZoom(p, visor.GetZoom(), true);
    }
    V_Visor& visor;
    float destino[2];
};

class TrazasFalsas : public CaraTrazasVisor {
public:
    bool IsDisponible() override { return disponible; }
    void Registra(int32_t) override { ++registrados; }
    void Desregistra(int32_t) override { --registrados; }
    void ConmutaBit(int32_t traza, int32_t bit) override { bits.push_back({traza, bit}); }
    void Pinta(GELienzo&, V_Visor& v, int32_t traza, int32_t) override
    {
        pintadas.push_back(traza);
        // A drawer may ask for more traces while the list is walked: refused.
        v.AnadeMarcador(99, 0);
    }
    void PintaOpciones(GELienzo&, int32_t traza) override { opciones.push_back(traza); }
    void PintaComun(GELienzo&, V_Visor&) override { ++comunes; }

    bool disponible = true;
    int32_t registrados = 0, comunes = 0;
    std::vector<std::pair<int32_t, int32_t>> bits;
    std::vector<int32_t> pintadas, opciones;
};

class EntornoFalso : public CaraEntornoVisor {
public:
    int32_t GetTickMision() override { return tick; }
    const char* GetNombreMision() override { return mision; }
    bool IsReproduciendo() override { return reproduciendo; }
    std::unique_ptr<CaraMovimientoVisor> CreaDeslizamiento(V_Visor& v, const float p[2], float a, float m) override
    {
        if (deslizamientoReal) return CaraEntornoVisor::CreaDeslizamiento(v, p, a, m);
        aceleracion = a;
        maxima = m;
        auto d = std::make_unique<DeslizamientoFalso>(v, p);
        deslizamiento = d.get();
        return d;
    }
    void AvisaEscenario(int32_t e) override { avisos.push_back(e); }
    CaraTrazasVisor* GetTrazas() override { return conTrazas ? &trazas : nullptr; }
    int32_t GetNumCables() override { return int32_t(cables.size()); }
    bool GetCable(int32_t i, CableVisor& c) override
    {
        c = cables[size_t(i)];
        return true;
    }

    int32_t tick = 0;
    const char* mision = nullptr;
    bool reproduciendo = false;
    float aceleracion = 0.0f, maxima = 0.0f;
    DeslizamientoFalso* deslizamiento = nullptr;
    // The viewers' own glide instead of the stepped one.
    bool deslizamientoReal = false;
    std::vector<int32_t> avisos;
    bool conTrazas = false;
    TrazasFalsas trazas;
    std::vector<CableVisor> cables;
};

class VisorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string base = BRDL_DIR_DEMO;
        ASSERT_EQ(sistema.Inicializa(base.c_str()), 0);
        ASSERT_EQ(sistema.Monta((base + "DATA2.PCK").c_str(), false), 0);
        sistemaAnterior = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;
        mundo = std::make_unique<Mundo>();
        InstalacionJuego::PublicaMundo(mundo.get());
        PonPropio(mundo->Gestores().GetEscenarios(), new ListaEscenarios);
        lista = mundo->Gestores().GetEscenarios().get();
        lista->SetServicios({&CreaVistaEscenario, nullptr, nullptr});
        datos = std::make_unique<prueba_escenarios::Datos>(
            R"([ .ESCENARIOS ( [ .NOMBRE INTERIOR .TIPO 3D .FICHERO MISIONES\DEMO\INTERIOR.M3D
                 .POSGIRO ( 1835 1710 0 ) .DESACTIVA_BLOQUES ( TEJADO ) ] ) ])");
        ASSERT_EQ(lista->Carga(datos->Hijo("ESCENARIOS"), nullptr, "DATA\\", 0, nullptr), 0);
        ASSERT_EQ(lista->GetEscenario(kInterior)->CargaVista(), 0);

        auto plano = std::make_unique<Escenario>();
        plano->tipo = Escenario::TIPO_2D;
        plano->nombre = "PLANO";
        plano->indice = kPlano;
        plano->lista = lista;
        auto vista = std::make_unique<VistaEscenarioGrafica>();
        ASSERT_EQ(vista->Carga("DATA\\FONDOS\\DEMO0.CAM", kPlano, "DATA\\FONDOS\\DEMO.H2O", nullptr,
                               "DATA\\FONDOS\\DEMO.FDE", nullptr, true),
                  0);
        plano->vista = std::move(vista);
        lista->escenarios.push_back(std::move(plano));

        auto vacio = std::make_unique<Escenario>();
        vacio->nombre = "VACIO";
        vacio->indice = kVacio;
        vacio->lista = lista;
        lista->escenarios.push_back(std::move(vacio));
        lista->numEscenarios = 3;
        g_EntornoVisor = &entorno;
    }
    void TearDown() override
    {
        g_EntornoVisor = nullptr;
        InstalacionJuego::PublicaMundo(nullptr);
        g_SistemaFicheros = sistemaAnterior;
    }
    GEEscenario3D& Grafico(int32_t i) { return *lista->GetEscenario(i)->vista->GetGrafico(); }
    // The screen point where the viewer draws a world point.
    static void EnPantalla(const V_Visor& v, const float mundo[3], float pantalla[2])
    {
        v.GetRender3D()->MundoAPantalla(mundo, pantalla);
    }

    SistemaFicheros sistema;
    SistemaFicheros* sistemaAnterior = nullptr;
    std::unique_ptr<Mundo> mundo;
    ListaEscenarios* lista = nullptr;
    std::unique_ptr<prueba_escenarios::Datos> datos;
    GestorFalso gestor;
    EntornoFalso entorno;
};

}  // namespace prueba_visor
