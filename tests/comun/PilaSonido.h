// The program's whole sound stack for the tests of what plays through it: the sound registry over
// a folder of generated WAV files, the static sound manager (16 channels), the streamed sound
// manager (8 channels) and the music facade, installed as the program's globals, on the silent
// output under the clock moved by hand. Each listed code gets a file "<code>.WAV" of its length in
// milliseconds; each listed stream a file of its own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "sound/GestorDatosSonido.h"
#include "sound/GestorMusica.h"
#include "sound/GestorSonidosStatic.h"
#include "sound/GestorSonidosStream.h"
#include "sound/SonidoPrueba.h"

namespace prueba {

class PilaSonido : public EntornoSonido {
protected:
    // {code or stream name, milliseconds}.
    using Duraciones = std::vector<std::pair<std::string, uint32_t>>;

    void Monta(const Duraciones& codigos, const Duraciones& streams)
    {
        std::string lista;
        for (const auto& [codigo, ms] : codigos) {
            Sonido(codigo + ".WAV", Wav(kFrecuencia / 1000 * ms + (kFrecuencia % 1000) * ms / 1000));
            lista += "* " + codigo + " " + codigo + "\r\n";
        }
        for (const auto& [nombre, ms] : streams)
            Sonido(nombre, Wav(kFrecuencia / 1000 * ms + (kFrecuencia % 1000) * ms / 1000));
        Lista(lista);
        ASSERT_EQ(registro.Inicializa("DATA\\SONIDOS\\", "DATA\\SONIDOS\\"), 0);
        ASSERT_EQ(estaticos.Inicializa(&dispositivo, &registro, 16), 0);
        ASSERT_EQ(gestorStreams.Inicializa(&dispositivo, &registro, 8), 0);
        musica.Inicializa();
        anteriores = {g_GestorDatosSonido, g_GestorSonidosStatic, g_GestorSonidosStream, g_GestorMusica};
        g_GestorDatosSonido = &registro;
        g_GestorSonidosStatic = &estaticos;
        g_GestorSonidosStream = &gestorStreams;
        g_GestorMusica = &musica;
        montada = true;
    }
    void TearDown() override
    {
        if (montada) {
            g_GestorDatosSonido = anteriores.registro;
            g_GestorSonidosStatic = anteriores.estaticos;
            g_GestorSonidosStream = anteriores.streams;
            g_GestorMusica = anteriores.musica;
        }
        musica.Libera();
        gestorStreams.Libera();
        estaticos.Libera();
        registro.Libera();
        EntornoSonido::TearDown();
    }
    // Moves the clock and the output on by a multiple of 20 ms (a whole number of frames), then
    // lets both managers see what ended.
    void Pasa(uint32_t milisegundos)
    {
        Avanza(uint64_t(milisegundos) * kFrecuencia / 1000);
        estaticos.Actualiza();
        musica.Actualiza();
    }

    GestorDatosSonido registro;
    GestorSonidosStatic estaticos;
    GestorSonidosStream gestorStreams;
    GestorMusica musica;

private:
    struct Anteriores {
        GestorDatosSonido* registro = nullptr;
        GestorSonidosStatic* estaticos = nullptr;
        GestorSonidosStream* streams = nullptr;
        GestorMusica* musica = nullptr;
    } anteriores;
    bool montada = false;
};

}  // namespace prueba
