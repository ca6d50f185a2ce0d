// The mission audio's tests: the program's sound stack (comun/PilaSonido.h), a world that holds
// a physical sound manager, and services that answer as the test sets them (the scenarios with
// their music, the viewed scenario, the screen, the mouse, the characters' voices and places).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Juego/Mundo/Mundo.h"
#include "Juego/Sonido/ServiciosAudio.h"
#include "comun/PilaSonido.h"
#include "data/Configuracion.h"
#include "sound/GestorSndFis.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace prueba_audio {

inline uint32_t C(const char* codigo) { return GestorDatosSonido::Codigo(codigo); }

struct Personaje {
    int32_t voz = -1;
    float posicion[3] = {};
    int32_t escenario = 0;
};

class ServiciosPrueba : public ServiciosAudio {
public:
    int32_t GetEscenarioActivo() override { return activo; }
    bool IsCargando() override { return cargando; }
    int32_t GetTipoPantalla() override { return pantalla; }
    bool IsRatonLibre() override { return ratonLibre; }
    int32_t GetNumIdentidades() override { return int32_t(identidades.size()); }
    const char* GetNombreIdentidad(int32_t i) override { return identidades[size_t(i)].first.c_str(); }
    int32_t GetVozIdentidad(int32_t i) override { return identidades[size_t(i)].second; }
    int32_t GetVozBicho(const Bicho* b) override { return Busca(b).voz; }
    void GetPosicionBicho(const Bicho* b, float posicion[3], int32_t& escenario) override
    {
        for (int k = 0; k < 3; ++k) posicion[k] = Busca(b).posicion[k];
        escenario = Busca(b).escenario;
    }
    int32_t GetNumEscenarios() override { return int32_t(escenarios.size()); }
    int32_t BuscaEscenario(const char* nombre) override
    {
        for (size_t i = 0; i < escenarios.size(); ++i)
            if (escenarios[i].first == nombre) return int32_t(i);
        return -1;
    }
    const char* GetMusicaEscenario(int32_t i) override { return escenarios[size_t(i)].second.c_str(); }

    Personaje& Busca(const Bicho* b) { return personajes[b]; }

    int32_t activo = -1;
    bool cargando = false;
    int32_t pantalla = 0;
    bool ratonLibre = true;
    std::vector<std::pair<std::string, int32_t>> identidades;
    std::vector<std::pair<std::string, std::string>> escenarios;  // {name, music name}
    std::map<const Bicho*, Personaje> personajes;
};

inline bool VisoresListos(void*) { return true; }

class AudioMision : public prueba::PilaSonido {
protected:
    void SetUp() override
    {
        prueba::PilaSonido::SetUp();
        opciones.musicaJuego = true;
        opciones.volMusicaJuego = 0.8f;
        opciones.volAllied = 0.9f;
        opcionesAnteriores = g_Configuracion;
        g_Configuracion = &opciones;
        mundoAnterior = g_Mundo;
        InstalacionJuego::PublicaMundo(&mundo);
        PonPropio(mundo.Gestores().GetGestorSndFis(), new GestorSndFis);
        mundo.Gestores().GetGestorSndFis()->Inicializa("DATA\\SONIDOS\\");
        EntornoSndFis e;
        e.visoresListos = VisoresListos;
        mundo.Gestores().GetGestorSndFis()->SetEntorno(e);
        PonServiciosAudio(&servicios);
    }
    void TearDown() override
    {
        PonServiciosAudio(nullptr);
        mundo.Gestores().GetGestorSndFis().reset();
        InstalacionJuego::PublicaMundo(mundoAnterior);
        g_Configuracion = opcionesAnteriores;
        prueba::PilaSonido::TearDown();
    }
    GestorSndFis& Gestor() { return *mundo.Gestores().GetGestorSndFis().get(); }
    // A listener on scenario `escenario` centred on world (320, 240), projecting x and y as they are.
    void Mira(int32_t escenario)
    {
        servicios.activo = escenario;
        const int32_t rect[4] = {0, 0, 640, 480};
        GETransformacion t;
        t.m7 = 1.0f;
        Gestor().SetOyente(0, escenario >= 0, rect, t, 1.0f, escenario);
    }
    // The name of the file a stream handle plays; "" when it plays nothing.
    std::string Fichero(uint32_t manejador) const
    {
        for (uint32_t c = 0; manejador != 0 && c < gestorStreams.GetNumCanales(); ++c)
            if (gestorStreams.GetCanal(c).enUso && gestorStreams.GetCanal(c).manejador == manejador)
                return gestorStreams.GetCanal(c).nombre;
        return std::string();
    }
    // The code of the static sound started last, if a sound was started since `antes`; 0 if none.
    uint32_t CodigoIniciado(uint32_t antes, uint32_t* manejador = nullptr) const
    {
        const uint32_t ultimo = estaticos.GetSiguienteManejador() - 1;
        if (estaticos.GetSiguienteManejador() == antes) return 0;
        if (manejador) *manejador = ultimo;
        const int32_t c = estaticos.BuscaCanalManejador(ultimo);
        const DescriptorSonido* d =
            c >= 0 ? &estaticos.GetCanal(uint32_t(c)).descriptor : estaticos.BuscaEsperando(ultimo);
        return d != nullptr && d->datos != nullptr ? d->datos->codigo : 0;
    }
    const DescriptorSonido* Descriptor(uint32_t clave) const
    {
        const int32_t c = estaticos.BuscaCanalManejador(clave);
        return c >= 0 ? &estaticos.GetCanal(uint32_t(c)).descriptor : estaticos.BuscaEsperando(clave);
    }

    Configuracion opciones;
    Configuracion* opcionesAnteriores = nullptr;
    Mundo mundo;
    Mundo* mundoAnterior = nullptr;
    ServiciosPrueba servicios;
};

}  // namespace prueba_audio
