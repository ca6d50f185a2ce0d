// The whole program in the test's process, headless, on a copy of the demo data with settings and
// an instance lock of the test's own: start-up, loop turns driven one by one with the platform's
// events in between, and shutdown.
#pragma once

#include "Main/CarpetaPrueba.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Main/Arranque/BuclePrincipal.h"
#include "Main/Arranque/ServiciosGlobales.h"
#include "platform/Plataforma.h"

class ProgramaEnProceso : public ::testing::Test {
protected:
    void SetUp() override
    {
        tmp = CarpetaDeLaPrueba("brdl_proceso_");
        std::filesystem::remove_all(tmp);
        std::filesystem::create_directories(tmp / "run");
        std::filesystem::permissions(tmp / "run", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        std::filesystem::copy(BRDL_DIR_DEMO, tmp / "juego", std::filesystem::copy_options::recursive);
        const std::string instalacion = (tmp / "juego").string() + "/";
        std::ofstream(tmp / "ajustes.cfg") << "DirIns=" << instalacion << "\nDirCd=" << instalacion << "\n";
        Guarda("BRDL_CONFIG", (tmp / "ajustes.cfg").string());
        Guarda("XDG_RUNTIME_DIR", (tmp / "run").string());
    }
    void TearDown() override
    {
        if (servicios) servicios->Destruye();
        servicios.reset();
        for (const auto& [nombre, valor] : previas) {
            if (valor.first)
                setenv(nombre.c_str(), valor.second.c_str(), 1);
            else
                unsetenv(nombre.c_str());
        }
        std::filesystem::remove_all(tmp);
    }
    void Guarda(const std::string& nombre, const std::string& valor)
    {
        const char* v = std::getenv(nombre.c_str());
        previas.push_back({nombre, {v != nullptr, v != nullptr ? v : ""}});
        setenv(nombre.c_str(), valor.c_str(), 1);
    }

    // Starts the program on the headless platform; the start-up status (0 when the loop may run).
    int32_t Arranca(const char* linea)
    {
        plataforma::OpcionesInicio inicio;
        inicio.headless = true;
        plataforma::Inicia(inicio);
        servicios = std::make_unique<ServiciosGlobales>();
        return servicios->Crea(linea, 1);
    }
    // Ends the program and starts the next one on a fresh copy of the demo data, or on the files
    // the last one left when `conservar`.
    void Termina(bool conservar)
    {
        servicios->Destruye();
        servicios.reset();
        if (conservar) return;
        std::filesystem::remove_all(tmp / "juego");
        std::filesystem::copy(BRDL_DIR_DEMO, tmp / "juego", std::filesystem::copy_options::recursive);
    }
    // One loop turn; false once the loop has ended.
    bool Turno() { return EjecutaTurno(servicios->GetOpcionesBucle()); }
    // The picture presented last.
    std::vector<uint16_t> Fotograma(int& ancho, int& alto) const
    {
        return plataforma::headless::UltimoFotograma(ancho, alto);
    }
    // The turns of the front end's opening videos, a key pressed before each so that each video
    // is passed over: the main menu shows from the last one on.
    void PasaVideos()
    {
        for (int32_t i = 0; i < kTurnosVideos; ++i) {
            Tecla(plataforma::vk::SPACE, false);
            ASSERT_TRUE(Turno());
        }
    }
    static constexpr int32_t kTurnosVideos = 4;
    // A key pressed and released, with Alt held when asked, as the window sees it.
    static void Tecla(int32_t tecla, bool alt)
    {
        plataforma::EventoPlataforma e;
        if (alt) {
            plataforma::headless::PonTecla(plataforma::vk::MENU, true);
            e.tipo = plataforma::TipoEvento::TeclaPulsada;
            e.tecla = plataforma::vk::MENU;
            e.teclaLado = plataforma::vk::LMENU;
            plataforma::headless::InyectaEvento(e);
        }
        e = plataforma::EventoPlataforma{};
        e.tipo = plataforma::TipoEvento::TeclaPulsada;
        e.tecla = tecla;
        plataforma::headless::InyectaEvento(e);
        e.tipo = plataforma::TipoEvento::TeclaSoltada;
        e.repeticion = true;
        plataforma::headless::InyectaEvento(e);
        if (alt) {
            e = plataforma::EventoPlataforma{};
            e.tipo = plataforma::TipoEvento::TeclaSoltada;
            e.tecla = plataforma::vk::MENU;
            e.teclaLado = plataforma::vk::LMENU;
            e.repeticion = true;
            plataforma::headless::InyectaEvento(e);
        }
    }

    std::filesystem::path tmp;
    std::unique_ptr<ServiciosGlobales> servicios;
    std::vector<std::pair<std::string, std::pair<bool, std::string>>> previas;
};
