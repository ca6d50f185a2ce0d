#pragma once
// What the cursor-action tests share: the order test world (two scenes of three polygons), the
// backpack panel the actions post their orders to (its route keeps them), the answers of the parts
// that publish target words, cabins and lifts (set per bicho by the test), characters with a status
// record, and picks built on the world's polygons.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/AccionCursor.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"
#include "MundoOrdenesPrueba.h"
#include "PanelMochilaPrueba.h"
#include "data/FicheroDatos.h"

namespace prueba_acciones {

// The words of one bicho that the face answers, as the test sets them (its own words the test
// writes on the bicho).
struct Palabras {
    uint32_t vehiculo = 0;
    int32_t valor = 0, conduciendo = 0;
    bool hayHabitaculo = false;
    HabitaculoCursor habitaculo;
    bool hayAscensor = false;
    EstadoAscensorCursor ascensor;
    bool motorMoviendo = false;
    int32_t duenoMochila = -1;  // -1: no backpack data
    Bicho* ventanaEscala = nullptr;  // the window a portable ladder hangs from
};

class ServiciosPrueba : public ServiciosAccionesCursor {
public:
    std::map<const Bicho*, Palabras> palabras;
    bool invulnerable = false;
    int32_t apuntadoLibre = 0;

    const Palabras& De(const Bicho* b)
    {
        static const Palabras ninguna;
        auto it = palabras.find(b);
        return it != palabras.end() ? it->second : ninguna;
    }
    uint32_t GetVehiculoObjetivo(const Bicho* b) override { return De(b).vehiculo; }
    int32_t GetValorCompor(const Bicho* b) override { return De(b).valor; }
    int32_t GetConduciendo(const Bicho* b) override { return De(b).conduciendo; }
    bool GetHabitaculo(const Bicho* b, HabitaculoCursor& h) override
    {
        h = De(b).habitaculo;
        return De(b).hayHabitaculo;
    }
    bool GetEstadoAscensor(const Bicho* b, EstadoAscensorCursor& a) override
    {
        a = De(b).ascensor;
        return De(b).hayAscensor;
    }
    bool IsMotorEnMovimiento(const Bicho* b) override { return De(b).motorMoviendo; }
    bool IsEscalaColgadaDeVentana(const Bicho* b, Bicho*& ventana) override
    {
        ventana = De(b).ventanaEscala;
        return ventana != nullptr;
    }
    bool GetIdentidadDuenoMochila(const Bicho* b, int32_t& identidad) override
    {
        identidad = De(b).duenoMochila;
        return identidad >= 0;
    }
    int32_t GetApuntadoLibre() override { return apuntadoLibre; }
    bool IsInvulnerable() override { return invulnerable; }
    bool PuedeAbrirInventario(const Bicho*) override { return abreInventario; }
    bool abreInventario = true;
};

// A character: a bicho with a status record, walking in scene 0 at the origin.
struct Personaje {
    Bicho bicho;
    ParametrosPersonaje parametros;
    Personaje()
    {
        bicho.SetParametrosPersonaje(&parametros);
        bicho.SetEstadoFisico(1);
        bicho.SetEscenario(0);
    }
    ~Personaje() { bicho.SetParametrosPersonaje(nullptr); }
    uint32_t& Palabra(int32_t n) { return *parametros.GetPalabraCapacidad(n); }
};

class AccionesCursor : public prueba_ordenes::MundoOrdenes {
protected:
    void SetUp() override
    {
        MundoOrdenes::SetUp();
        anteriores = &GetServiciosAccionesCursor();
        panelAnterior = GetPanelOrdenes();
        PonServiciosAccionesCursor(&servicios);
        panel.Instala();
        // Looking straight down: the screen y grows toward smaller world y.
        const float origen[3] = {0.0f, 0.0f, 0.0f};
        transformacion.Inicializa(0, 0x40000000, origen);
    }
    void TearDown() override
    {
        panel.Retira(panelAnterior);
        PonServiciosAccionesCursor(anteriores);
        MundoOrdenes::TearDown();
    }

    // A pick at a world point of the polygon (scene, index; -1 for none), with its screen point.
    PuntoCursor Punto(float x, float y, int32_t escena, int32_t poligono, Bicho* bicho = nullptr)
    {
        PuntoCursor p;
        p.Transformacion = &transformacion;
        p.PuntoMundo[0] = x;
        p.PuntoMundo[1] = y;
        p.PoligonoSuelo = poligono < 0 ? nullptr : GetPoligono(escena, poligono);
        p.BichoCursor = bicho;
        p.NumEscenario = escena;
        transformacion.Proyecta(p.PuntoPlano, p.PuntoMundo);
        return p;
    }
    static EventoRatonMundo Evento(int32_t tipo, const PuntoCursor& punto, int32_t modificadores = 0)
    {
        EventoRatonMundo e;
        e.tipo = tipo;
        e.modificadores = modificadores;
        e.punto = punto;
        return e;
    }
    // The one order posted since the last call (type 0 when none was), and forgets it.
    Orden Enviada()
    {
        Orden o;
        EXPECT_LE(panel.enviadas.size(), 1u);
        if (!panel.enviadas.empty()) o = panel.enviadas.back();
        panel.enviadas.clear();
        return o;
    }

    ServiciosPrueba servicios;
    PanelPrueba panel;
    GETransformacion transformacion;
    ServiciosAccionesCursor* anteriores = nullptr;
    PanelOrdenes* panelAnterior = nullptr;
};

}  // namespace prueba_acciones
