#pragma once
// Fixtures of the vision-cone display's tests: the demo mission's world whose scenario views are
// real scenario views with renderers that can be switched on and off, a visible area that
// records what it is asked and hands out the pieces a test gives it, bichos whose vision is
// active when a test says so, and windows that publish an exit.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "EngineGrafico/Escena/RenderEscenario.h"
#include "Juego/Motores/PathTool.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/EscenariosPrueba.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mundo/CargaMundoMision.h"
#include "Juego/Mundo/MundoCargaPrueba.h"
#include "Juego/Percepcion/AreaConoVista.h"
#include "Juego/Percepcion/DibujoConoVista.h"

namespace prueba_cono {

using Registro = std::vector<std::string>;

// A renderer of a scenario view that only answers its flags.
class RenderPrueba : public RenderEscenario {
public:
    explicit RenderPrueba(const uint32_t* f) : flags(f) {}
    int32_t Inicializa(GEEscenario3D*) override { return 0; }
    void Libera() override {}
    uint32_t GetFlags() const override { return *flags; }
    const void* GetVistaActual() const override { return nullptr; }
    void PreparaFrame(int32_t) override {}
    void ActualizaClima() override {}
    void AvisaCambioBloque(int32_t, int32_t, int32_t, int32_t) override {}
    void MarcaFondoSucio() override {}

private:
    const uint32_t* flags;
};

// A scenario's view that owns a real scenario view with one renderer, on show unless told.
class VistaConGrafico : public prueba_escenarios::VistaFalsa {
public:
    explicit VistaConGrafico(prueba_escenarios::RegistroVistas& r) : VistaFalsa(r)
    {
        grafico.servicios.creaRender = [](void* d) -> RenderEscenario* {
            return new RenderPrueba(static_cast<const uint32_t*>(d));
        };
        grafico.servicios.datosRender = &flagsRender;
        grafico.CreaRender();
    }
    GEEscenario3D* GetGrafico() override { return &grafico; }
    void Avanza() override
    {
        VistaFalsa::Avanza();
        grafico.Avanza();
    }
    void Muestra(bool mostrada) { flagsRender = mostrada ? 0u : uint32_t(RenderEscenario::FLAG_INACTIVO); }

    uint32_t flagsRender = 0;
    GEEscenario3D grafico;
};

// A visible area that records what it is asked (in the shared record) and gives the pieces set.
class AreaPrueba : public AreaConoVista {
public:
    AreaPrueba(Registro& r, std::map<const Vista*, std::string>& nombres) : registro(r), nombres(nombres) {}
    ~AreaPrueba() override { registro.push_back("borrada"); }
    int32_t Inicia(Vista* vista) override
    {
        registro.push_back("inicia:" + Nombre(vista));
        activa = vista != nullptr && configuradas.count(vista) != 0;
        return activa ? 0 : 1;
    }
    void Detiene() override
    {
        registro.push_back("detiene");
        activa = false;
    }
    bool IsActiva() const override { return activa; }
    bool Calcula() override
    {
        registro.push_back("calcula");
        return dibujable;
    }
    const GeometriaEscenario* GetEscenaOjo() const override { return escenaOjo; }
    int32_t GetNumPiezas() const override { return int32_t(piezas.size()); }
    PiezaConoVista GetPieza(int32_t i) const override
    {
        const Pieza& p = piezas[size_t(i)];
        PiezaConoVista pieza;
        pieza.vertices = reinterpret_cast<const float(*)[3]>(p.vertices.data());
        pieza.numVertices = int32_t(p.vertices.size());
        pieza.banda = p.banda;
        pieza.poligono = p.poligono;
        return pieza;
    }

    struct Pieza {
        std::vector<std::array<float, 3>> vertices;
        int32_t banda = 0;
        const PoligonoMapa* poligono = nullptr;
    };
    std::string Nombre(const Vista* v) const
    {
        auto it = nombres.find(v);
        return it != nombres.end() ? it->second : "?";
    }

    Registro& registro;
    std::map<const Vista*, std::string>& nombres;
    std::set<const Vista*> configuradas;  // the visions Inicia accepts
    bool activa = false;
    bool dibujable = true;
    const GeometriaEscenario* escenaOjo = nullptr;
    std::vector<Pieza> piezas;
};

// Makes the recording areas (or none) and records the visions asked to recompute.
class ServiciosPrueba : public ServiciosConoVista {
public:
    AreaConoVista* CreaArea() override
    {
        if (!hayAreas) return nullptr;
        ultima = new AreaPrueba(registro, nombres);
        ultima->configuradas = configuradas;
        return ultima;
    }
    void MarcaRecalculo(Vista* v) override { registro.push_back("recalcula:" + (ultima ? ultima->Nombre(v) : "?")); }

    Registro registro;
    std::map<const Vista*, std::string> nombres;
    std::set<const Vista*> configuradas;
    bool hayAreas = true;
    AreaPrueba* ultima = nullptr;
};

// Visions are active for the bichos listed; windows publish the records given.
class ColocacionPrueba : public ServiciosColocacion {
public:
    bool IsVistaActiva(Bicho* b) override { return activas.count(b) != 0; }
    const DatosVentana* GetDatosVentana(const Bicho* v) override
    {
        auto it = ventanas.find(v);
        return it != ventanas.end() ? &it->second : nullptr;
    }
    std::set<const Bicho*> activas;
    std::map<const Bicho*, DatosVentana> ventanas;
};

// The demo mission's world with drawable scenario views, and bichos of its own.
class EntornoCono : public prueba_mundo::EntornoMundo {
protected:
    void SetUp() override
    {
        EntornoMundo::SetUp();
        PonServiciosConoVista(&servicios);
        PonServiciosColocacion(&colocacion);
        ASSERT_EQ(CargaMundoMision(*mundo, "DATA\\MISIONES\\DEMO\\", "DEMO.MIS"), 0);
        for (int32_t i = 0; i < mundo->GetNumEscenarios(); ++i) {
            auto v = std::make_unique<VistaConGrafico>(vistas);
            graficos.push_back(v.get());
            mundo->Gestores().GetEscenarios()->GetEscenario(i)->vista = std::move(v);
        }
    }
    void TearDown() override
    {
        // The visions are stand-in tokens, not visions the senses' face may delete.
        for (auto& b : bichos) b->SetVista(nullptr);
        bichos.clear();
        EntornoMundo::TearDown();
        PonServiciosColocacion(nullptr);
        PonServiciosConoVista(nullptr);
    }
    // A bicho of a side in a scene, with a vision (active or not) that the area accepts.
    Bicho* NuevoBicho(const char* nombre, int32_t bando, int32_t escena, bool vistaActiva = true)
    {
        auto b = std::make_unique<Bicho>();
        b->SetNombre(nombre);
        b->SetBandoActual(bando);
        b->SetBandoDefinido(bando);
        b->SetEscenario(escena);
        tokensVista.push_back(std::make_unique<char>());
        b->SetVista(reinterpret_cast<Vista*>(tokensVista.back().get()));
        servicios.nombres[b->GetVista()] = nombre;
        servicios.configuradas.insert(b->GetVista());
        if (servicios.ultima) servicios.ultima->configuradas.insert(b->GetVista());
        if (vistaActiva) colocacion.activas.insert(b.get());
        bichos.push_back(std::move(b));
        return bichos.back().get();
    }
    DibujoConoVista& Dibujo() { return *mundo->Gestores().GetVistaEnemigo().get(); }
    GEEscenario3D& Grafico(int32_t escena) { return graficos[size_t(escena)]->grafico; }
    int32_t Dibujados(int32_t escena) { return Grafico(escena).objetosTick.GetCuenta(); }

    ServiciosPrueba servicios;
    ColocacionPrueba colocacion;
    std::vector<VistaConGrafico*> graficos;
    std::vector<std::unique_ptr<char>> tokensVista;
    std::vector<std::unique_ptr<Bicho>> bichos;
};

}  // namespace prueba_cono
