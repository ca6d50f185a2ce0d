#pragma once
// Fixtures of the vision-cone display's tests: the demo mission's world whose scenario views are
// real scenario views with renderers that can be switched on and off, and bichos of the tests'
// own standing on the world's floor with real visions, whose visions count as active when a test
// says so, and windows that publish an exit. The display's visible area is the real one: what it
// did in a tick is read off its effects (graphic objects added to the views, visions marked to
// recompute, the area stopped).
#include <gtest/gtest.h>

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
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/CargaMundoMision.h"
#include "Juego/Mundo/MundoCargaPrueba.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Percepcion/DibujoConoVista.h"
#include "Juego/Percepcion/VistaTriangular.h"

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

// The middle of the widest walkable floor polygon of a scene; the polygon under it in `suelo`.
inline bool PuntoDeSuelo(const GeometriaEscenario& escena, float& x, float& y, PoligonoMapa*& suelo)
{
    float mayor = 0.0f;
    suelo = nullptr;
    for (uint32_t i = 0; i < escena.GetNumPoligonosTotal(); ++i) {
        const PoligonoMapa& p = *escena.GetPoligonoPorIndice(int32_t(i));
        const float cx = (p.minX + p.maxX) / 2.0f, cy = (p.minY + p.maxY) / 2.0f;
        const float area = (p.maxX - p.minX) * (p.maxY - p.minY);
        if (!(p.flags & POLIGONO_TRANSITABLE) || area <= mayor) continue;
        PoligonoMapa* bajo = escena.GetPoligonoBajoPunto(cx, cy, 1e6f);
        if (bajo == nullptr || !(bajo->flags & POLIGONO_TRANSITABLE)) continue;
        mayor = area;
        x = cx;
        y = cy;
        suelo = bajo;
    }
    return suelo != nullptr;
}

// The demo mission's world with drawable scenario views, and bichos of its own.
class EntornoCono : public prueba_mundo::EntornoMundo {
protected:
    void SetUp() override
    {
        EntornoMundo::SetUp();
        PonServiciosColocacion(&colocacion);
        ASSERT_EQ(CargaDemo(), 0);
        for (int32_t i = 0; i < mundo->GetNumEscenarios(); ++i) {
            auto v = std::make_unique<VistaConGrafico>(vistas);
            graficos.push_back(v.get());
            mundo->Gestores().GetEscenarios()->GetEscenario(i)->vista = std::move(v);
        }
    }
    void TearDown() override
    {
        // The visions are the fixture's, not visions the senses' face may delete.
        for (auto& b : bichos) b->SetVista(nullptr);
        bichos.clear();
        EntornoMundo::TearDown();
        PonServiciosColocacion(nullptr);
    }
    // Stands a bicho on a floor polygon of a scene's geometry, at (x, y) or, without a point, in
    // the middle of a wide walkable polygon of that scene.
    void Coloca(Bicho& b, int32_t escenaSuelo, const float* punto = nullptr)
    {
        GeometriaEscenario* g = mundo->GetGeometriaEscenario(escenaSuelo);
        ASSERT_NE(g, nullptr) << escenaSuelo;
        float x = 0.0f, y = 0.0f;
        PoligonoMapa* suelo = nullptr;
        if (punto != nullptr) {
            x = punto[0];
            y = punto[1];
            suelo = g->GetPoligonoBajoPunto(x, y, 1e6f);
        } else {
            ASSERT_TRUE(PuntoDeSuelo(*g, x, y, suelo)) << escenaSuelo;
        }
        ASSERT_NE(suelo, nullptr);
        b.PonPosicion({x, y, suelo->GetAlturaEn(x, y)});
        b.SetPoligono(suelo);
    }
    // A bicho of a side in a scene with a vision, active or not, that is configured (the area can
    // start on it) unless told. It stands on the scene's floor (scene 0's for a scene the world
    // lacks), looking along +x.
    Bicho* NuevoBicho(const char* nombre, int32_t bando, int32_t escena, bool vistaActiva = true,
                      bool configurada = true)
    {
        auto b = std::make_unique<Bicho>();
        b->SetNombre(nombre);
        b->SetBandoActual(bando);
        b->SetBandoDefinido(bando);
        b->SetEscenario(escena);
        b->SetEstadoFisico(FST_ANDANDO);
        Coloca(*b, escena >= 0 && escena < mundo->GetNumEscenarios() ? escena : 0);
        auto vista = std::make_unique<VistaTriangular>();
        b->SetVista(vista.get());
        if (configurada) {
            EXPECT_EQ(vista->Lee(nullptr, b.get()), 0);
            vista->SetRango(400.0f);
        }
        vista->configurada = 0;
        nombres[vista.get()] = nombre;
        visiones.push_back(std::move(vista));
        if (vistaActiva) colocacion.activas.insert(b.get());
        bichos.push_back(std::move(b));
        return bichos.back().get();
    }
    DibujoConoVista& Dibujo() { return *mundo->Gestores().GetVistaEnemigo().get(); }
    GEEscenario3D& Grafico(int32_t escena) { return graficos[size_t(escena)]->grafico; }
    int32_t Dibujados(int32_t escena) { return Grafico(escena).objetosTick.GetCuenta(); }
    int32_t DibujadosTodos()
    {
        int32_t n = 0;
        for (VistaConGrafico* v : graficos) n += v->grafico.objetosTick.GetCuenta();
        return n;
    }
    bool AreaActiva() { return Dibujo().GetArea() != nullptr && Dibujo().GetArea()->IsActiva(); }

    // One tick of the world's cone step with the character chosen; its effects go to `efectos`:
    // "dibuja" when graphic objects were added, "recalcula:NAME" for each vision newly marked
    // to recompute, "para" when the area was running and stopped, in this order.
    void Tick(Bicho* b)
    {
        std::map<const Vista*, uint8_t> antes;
        for (const auto& v : visiones) antes[v.get()] = v->configurada;
        const int32_t dibujados = DibujadosTodos();
        const bool activa = AreaActiva();
        Dibujo().SetBichoObservado(b);
        Dibujo().Actualiza();
        for (const auto& v : visiones)
            if (antes[v.get()] == 0 && v->configurada != 0) efectos.push_back("recalcula:" + nombres[v.get()]);
        if (activa && !AreaActiva()) efectos.push_back("para");
        if (DibujadosTodos() > dibujados) efectos.push_back("dibuja");
    }

    ColocacionPrueba colocacion;
    std::vector<VistaConGrafico*> graficos;
    std::vector<std::unique_ptr<VistaTriangular>> visiones;
    std::map<const Vista*, std::string> nombres;
    std::vector<std::unique_ptr<Bicho>> bichos;
    Registro efectos;
};

}  // namespace prueba_cono
