// A player character built in code for the behaviour's tick, events and services: a bicho in the
// roster under its name, with a `ComporUsuario` whose parts are set by hand (an animation player;
// a health manager only where a test asks for one), its status record lent to the bicho, in normal
// play; and a user action that records what the behaviour asks of it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Personajes/AccionUsuario.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "data/Dificultad.h"

namespace prueba {

// Records the steps, events, starts and ends it is given; active until it is ended.
class AccionAnotada : public AccionUsuario {
public:
    explicit AccionAnotada(int32_t id = 900) : id(id) {}
    void Paso() override { ++pasos; }
    bool ProcesaMensaje(int32_t codigo, void*) override
    {
        mensajes.push_back(codigo);
        return tomaMensajes;
    }
    void ComienzaPorMensaje(int32_t codigo, void*) override
    {
        comienzos.push_back(codigo);
        activa = true;
    }
    void Finaliza(int32_t motivo) override
    {
        finales.push_back(motivo);
        activa = false;
    }
    bool IsActiva() override { return activa; }
    int32_t GetIdAccion() override { return id; }
    // A result for the status record, handed once.
    void PonResultado(int32_t codigo)
    {
        resultado = codigo;
        resultadoPendiente = 1;
    }

    int32_t id;
    bool activa = false;
    bool tomaMensajes = true;
    int32_t pasos = 0;
    std::vector<int32_t> mensajes;
    std::vector<int32_t> comienzos;
    std::vector<int32_t> finales;
};

// The mission's second invulnerability switch, on demand.
class PersonajesInvulnerables : public ServiciosPersonajes {
public:
    bool IsInvulnerableProtas() override { return invulnerable; }
    bool invulnerable = true;
};

// The character the roster finds by name.
inline Bicho* s_bichoPrueba = nullptr;

class PersonajePrueba : public ::testing::Test {
protected:
    void TearDown() override { Suelta(); }

    // The behaviour deleted and the bicho's words cleared, for the next case of a table.
    void Suelta()
    {
        bicho.SetParametrosPersonaje(nullptr);
        bicho.PonCompor(nullptr);
        compor = nullptr;
        VaciaPlantilla();
        s_bichoPrueba = nullptr;
        PonServiciosPersonajes(nullptr);
        PonFuncionDificultad(nullptr);
        for (int32_t palabra = 0; palabra < NUM_PALABRAS_ESTADO; ++palabra)
            bicho.SetEstado(PalabraEstadoBicho(palabra), 0);
        bicho.SetEstadoByte1(0);
        bicho.SetEstadoFisico(FST_ANDANDO);
        bicho.PonVehiculo(nullptr);
    }

    // The character of that roster name, in normal play.
    void Prepara(const char* nombre)
    {
        bicho.SetNombre(nombre);
        s_bichoPrueba = &bicho;
        RellenaPlantilla([](const char* n, int32_t) {
            return s_bichoPrueba != nullptr && std::strcmp(n, s_bichoPrueba->GetNombre()) == 0 ? s_bichoPrueba
                                                                                               : nullptr;
        });
        compor = new ComporUsuario;
        bicho.PonCompor(compor);
        ASSERT_EQ(compor->Compor::Inicializa(nullptr), 0);
        ASSERT_EQ(compor->Compor::SetDueno(&bicho), 0);
        compor->reproductor = std::make_unique<ReproductorAnimacion>();
        compor->reproductor->Inicializa();
        compor->reproductor->SetDueno(&bicho);
        bicho.SetParametrosPersonaje(&compor->parametros);
        bicho.SetEstadoFisico(1);
        compor->modo = MODO_NORMAL;
        compor->retardoInquieto = 100000;
        compor->aire = compor->frio = compor->agarre = 100.0f;
        compor->frioMaximo = compor->agarreMaximo = 100.0f;
    }
    // An action of the behaviour's list (owned by it), current and active when asked.
    AccionAnotada* Accion(int32_t id, bool actual)
    {
        auto* accion = new AccionAnotada(id);
        compor->acciones.Anade(accion);
        if (actual) {
            accion->activa = true;
            compor->accionActual = accion;
        }
        return accion;
    }
    void Ticks(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) compor->Actualiza();
    }

    Bicho bicho;
    ComporUsuario* compor = nullptr;  // owned by the bicho
};

}  // namespace prueba
