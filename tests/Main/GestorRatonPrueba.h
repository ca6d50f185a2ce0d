// The input subsystem on the headless platform, with a throw-away installation folder and an
// application stand-in that notes, frame by frame, everything the input subsystem hands it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "comun/CarpetaDeLaPrueba.h"
#include "Main/Input/ColaEventos.h"
#include "Main/Input/GestorRaton.h"
#include "Main/Input/GestorRatonServicios.h"
#include "Main/Input/GrabadorInput.h"
#include "Main/Input/Joystick.h"
#include "Main/Input/Puntero.h"
#include "Main/Input/ReproductorInput.h"
#include "data/GestorFicherosDatos.h"
#include "data/SistemaFicheros.h"
#include "platform/Plataforma.h"
#include "Main/Arranque/ServiciosGlobales.h"

// What reached the application, and in which frame.
struct EventoAnotado {
    int32_t frame;
    EventoInput evento;
    bool operator==(const EventoAnotado& o) const
    {
        return frame == o.frame && evento.tipo == o.evento.tipo && evento.param1 == o.evento.param1 &&
               evento.param2 == o.evento.param2 && evento.param3 == o.evento.param3 &&
               evento.modificadores == o.evento.modificadores && evento.clase == o.evento.clase;
    }
};

class AplicacionFalsa : public ServiciosEntrada {
public:
    int32_t frame = 0;
    bool entradaActiva = true;
    bool modoEspecial = false;
    bool consolas = false;
    int32_t timerRolling = 1000;
    int32_t finesReproduccion = 0;
    int32_t finesAnidados = 0;  // of them, ends that gave a playback put aside back
    int32_t iniciosFotograma = 0;
    bool hayMision = false;
    uint32_t vuelta = 0;
    OpcionesPantalla ajustes{640, 480, {0, 0, 0, 0, 0}};
    std::vector<OpcionesPantalla> ajustesPuestos;
    std::vector<EventoAnotado> eventos;
    std::vector<std::string> otros;  // captures lost, mouse left, cursor moves, sounds

    bool IsEntradaActiva() override { return entradaActiva; }
    uint8_t ProcesaEvento(const EventoInput& e) override
    {
        eventos.push_back({frame, e});
        return 1;
    }
    void PierdeCaptura() override { otros.push_back("CHAN@" + std::to_string(frame)); }
    void SaleRaton() override { otros.push_back("MOUT@" + std::to_string(frame)); }
    void IniciaFotogramaEntrada() override { ++iniciosFotograma; }
    void MueveCursor(int32_t x, int32_t y) override
    {
        otros.push_back("Cursor(" + std::to_string(x) + "," + std::to_string(y) + ")");
    }
    bool IsModoEspecial() override { return modoEspecial; }
    bool IsInterfazConsolas() override { return consolas; }
    int32_t GetTimerRollingDemo() override { return timerRolling; }
    void FinReproduccion(bool ultima) override
    {
        ++finesReproduccion;
        if (!ultima) ++finesAnidados;
    }
    bool GetOpcionesPantalla(OpcionesPantalla& a) override
    {
        a = ajustes;
        return true;
    }
    void SetOpcionesPantalla(const OpcionesPantalla& a) override
    {
        ajustes = a;
        ajustesPuestos.push_back(a);
    }
    bool GetVueltaMision(uint32_t& v) override
    {
        v = vuelta;
        return hayMision;
    }
    void ReproduceSonido(const char* nombre) override { otros.push_back(std::string("WAVE ") + nombre); }
    bool IsInfoVueltaEnRolling() override { return false; }
};

class EntradaPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        plataforma::OpcionesInicio opciones;
        opciones.headless = true;
        ASSERT_EQ(plataforma::Inicia(opciones), 0);
        plataforma::headless::RelojManual(true);
        carpeta = CarpetaUnicaDeLaPrueba("brdl_entrada_");
        std::filesystem::remove_all(carpeta);
        std::filesystem::create_directories(carpeta / "DATA" / "INTERFAZ");
        std::filesystem::create_directories(carpeta / "OUTPUT");
        sistema.Inicializa((carpeta.string() + "/").c_str());
        gestorDatos.Inicializa();
        ServiciosGlobales::Publica<SistemaFicheros>(&sistema);
        ServiciosGlobales::Publica<GestorFicherosDatos>(&gestorDatos);
        ServiciosGlobales::Publica<ServiciosEntrada>(&app);
        joystick.Inicializa();
        ServiciosGlobales::Publica<Joystick>(&joystick);
        ServiciosGlobales::Publica<Puntero>(&puntero);
        puntero.Inicializa();
        ServiciosGlobales::Publica<ColaEventos>(&cola);
        ServiciosGlobales::Publica<GrabadorInput>(&grabador);
        ServiciosGlobales::Publica<ReproductorInput>(&reproductor);
        raton.Inicializa();
        ServiciosGlobales::Publica<GestorRaton>(&raton);
    }
    void TearDown() override
    {
        reproductor.Detiene();
        grabador.Termina();
        ServiciosGlobales::Publica<GestorRaton>(nullptr);
        ServiciosGlobales::Publica<ReproductorInput>(nullptr);
        ServiciosGlobales::Publica<GrabadorInput>(nullptr);
        ServiciosGlobales::Publica<ColaEventos>(nullptr);
        ServiciosGlobales::Publica<Puntero>(nullptr);
        ServiciosGlobales::Publica<Joystick>(nullptr);
        ServiciosGlobales::Publica<ServiciosEntrada>(nullptr);
        ServiciosGlobales::Publica<GestorFicherosDatos>(nullptr);
        ServiciosGlobales::Publica<SistemaFicheros>(nullptr);
        sistema.Libera();
        plataforma::headless::RelojManual(false);
        plataforma::Termina();
        std::error_code error;
        std::filesystem::remove_all(carpeta, error);
    }

    // One frame of the main loop, as far as input goes.
    void Frame()
    {
        ++app.frame;
        puntero.Actualiza();
        raton.Actualiza();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Escribe(const std::string& nombre, const std::string& contenido) const
    {
        const auto ruta = carpeta / nombre;
        std::filesystem::create_directories(ruta.parent_path());
        std::ofstream(ruta, std::ios::binary) << contenido;
    }
    std::string Lee(const std::string& nombre) const
    {
        std::ifstream fichero(carpeta / nombre, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(fichero), {});
    }
    std::string Ruta(const std::string& nombre) const { return (carpeta / nombre).string(); }
    static void Milisegundos(int64_t ms) { plataforma::headless::AvanzaReloj(ms * 1000); }

    std::filesystem::path carpeta;
    SistemaFicheros sistema;
    GestorFicherosDatos gestorDatos;
    AplicacionFalsa app;
    Joystick joystick;
    Puntero puntero{&joystick};
    ColaEventos cola;
    GrabadorInput grabador;
    ReproductorInput reproductor;
    GestorRaton raton;
};
