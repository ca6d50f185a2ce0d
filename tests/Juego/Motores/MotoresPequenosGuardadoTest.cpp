// The save blocks of the mine, bounce, locomotive and balloon motors away from any world: each one
// of a bicho without a floor loads back whole into the same bytes, a block of a motor never bound
// is one byte, and a block cut anywhere is refused and leaves the motor unconfigured. With
// BRDL_SEMILLAS_MOTORES_PEQUENOS=<dir> the blocks are written there as the seeds of the fuzz
// target fuzz/MotoresPequenosGuardado.cpp (first byte: 0 mine, 1 bounce, 2 locomotive, 3 balloon).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Motores/MotorGlobo.h"
#include "Juego/Motores/MotorMaquinaTren.h"
#include "Juego/Motores/MotorMina.h"
#include "Juego/Motores/MotorRebote.h"
#include "comun/GrabaEnMemoria.h"

namespace {

struct Caso {
    const char* nombre;
    uint8_t selector;
    std::function<std::unique_ptr<Motor>(Bicho*)> prepara;  // a motor in mid-movement
};

std::vector<Caso> Casos()
{
    return {
        {"mina", 0,
         [](Bicho* b) {
             auto m = std::make_unique<MotorMina>();
             EXPECT_EQ(m->Configura(nullptr, b), 0);
             PosMundo p;
             p.x = 40.0f;
             p.z = -3.0f;
             m->MueveA(&p, 2);
             return std::unique_ptr<Motor>(std::move(m));
         }},
        {"rebote", 1,
         [](Bicho* b) {
             auto m = std::make_unique<MotorRebote>();
             EXPECT_EQ(m->Inicia(b), 0);
             m->SetVelocidadInicial(Vector3D{3.0f, -1.0f, 8.0f});
             return std::unique_ptr<Motor>(std::move(m));
         }},
        {"maquina_tren", 2,
         [](Bicho* b) {
             auto m = std::make_unique<MotorMaquinaTren>();
             EXPECT_EQ(m->Configura(nullptr, b), 0);
             const Vector3D p{12.0f, -4.0f, 0.0f};
             EXPECT_FALSE(m->SituaEnPosicion(nullptr, &p, 0x10000000u, true));
             return std::unique_ptr<Motor>(std::move(m));
         }},
        {"globo", 3,
         [](Bicho* b) {
             auto m = std::make_unique<MotorGlobo>();
             EXPECT_EQ(m->Configura(nullptr, b), 0);
             m->GiraHacia(0x30000000u);
             m->Pausa();
             return std::unique_ptr<Motor>(std::move(m));
         }},
    };
}

std::unique_ptr<Motor> Nuevo(uint8_t selector)
{
    switch (selector) {
    case 0: return std::make_unique<MotorMina>();
    case 1: return std::make_unique<MotorRebote>();
    case 2: return std::make_unique<MotorMaquinaTren>();
    default: return std::make_unique<MotorGlobo>();
    }
}

auto Rutina(Motor& m)
{
    return [&m](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); };
}

TEST(MotoresPequenosGuardado, BlocksWithoutAFloorLoadBackWholeAndCutOnesAreRefused)
{
    const char* dir = std::getenv("BRDL_SEMILLAS_MOTORES_PEQUENOS");
    const bool semillas = dir != nullptr && *dir != '\0';
    if (semillas) std::filesystem::create_directories(dir);
    auto escribe = [&](const std::string& nombre, uint8_t selector, const std::vector<uint8_t>& v) {
        if (!semillas) return;
        std::ofstream f(std::filesystem::path(dir) / nombre, std::ios::binary);
        f.put(static_cast<char>(selector));
        f.write(reinterpret_cast<const char*>(v.data()), std::streamsize(v.size()));
    };
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nombre);
        Bicho yo;
        std::unique_ptr<Motor> motor = c.prepara(&yo);
        const std::vector<uint8_t> bytes = GrabaEnMemoria(Rutina(*motor));
        std::unique_ptr<Motor> copia = Nuevo(c.selector);
        bool todo = false;
        ASSERT_EQ(CargaDeMemoria(Rutina(*copia), bytes, &todo), 0);
        EXPECT_TRUE(todo);
        EXPECT_TRUE(copia->IsConfigurado());
        EXPECT_EQ(GrabaEnMemoria(Rutina(*copia)), bytes);

        std::unique_ptr<Motor> vacio = Nuevo(c.selector);
        const std::vector<uint8_t> sinConfigurar = GrabaEnMemoria(Rutina(*vacio));
        EXPECT_EQ(sinConfigurar, std::vector<uint8_t>{0});

        for (size_t corte = 1; corte < bytes.size(); corte += 3) {
            std::vector<uint8_t> cortado(bytes.begin(), bytes.end() - std::ptrdiff_t(corte));
            std::unique_ptr<Motor> m = Nuevo(c.selector);
            EXPECT_NE(CargaDeMemoria(Rutina(*m), cortado), 0) << corte;
            EXPECT_FALSE(m->IsConfigurado()) << corte;
            if (corte == 7) escribe(std::string(c.nombre) + "_cortado", c.selector, cortado);
        }
        escribe(c.nombre, c.selector, bytes);
        escribe(std::string(c.nombre) + "_sin_configurar", c.selector, sinConfigurar);
    }
}

}  // namespace
