// The campaign's surroundings for a test: a file system over a folder of the test's own (with
// OUTPUT\), a data-file manager, a string table with the campaign's texts, a mission list read from
// a text, the profiles and a player session, each put in place of the program's global and given
// back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "comun/CarpetaDeLaPrueba.h"
#include "Juego/Mision/ListaMisiones.h"
#include "Juego/Mision/Perfiles.h"
#include "data/Configuracion.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/SesionJugador.h"
#include "data/SistemaFicheros.h"
#include "data/TablaTextos.h"

namespace prueba_campana {

namespace fs = std::filesystem;

// Four main missions A, B, C, D, of which B depends on A.
inline const char* const kListaABCD = R"((
  [ .MIS A .DIR CA ]
  [ .MIS B .DIR CB .DEPENDE_DE A ]
  [ .MIS C .DIR CC ]
  [ .MIS D .DIR CD ]
))";

// Three main missions with rows in the code tables.
inline const char* const kListaTres = R"((
  [ .MIS TU01 ]
  [ .MIS TU02 ]
  [ .MIS SB .TIPO_MISION PRINCIPAL ]
))";

inline const char* const kTextos = "DEFA Jugador\r\nDIFF Facil\r\nDIFN Normal\r\nDIFD Dificil\r\n";

// A list file's text appended to a list: the answer of `LeeRaiz`.
inline int32_t LeeLista(ListaMisiones& lista, const char* texto)
{
    FicheroDatosTexto fichero;
    if (fichero.LeeTexto(texto, nullptr) != 0) return -1;
    return lista.LeeRaiz(fichero.GetRaiz(), "PRUEBA.DAT");
}

inline std::vector<uint8_t> LeeBytes(const fs::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void EscribeBytes(const fs::path& ruta, const std::vector<uint8_t>& bytes)
{
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Little-endian 32-bit values appended to a byte block.
inline void Pon(std::vector<uint8_t>& b, int32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}
inline void PonTexto(std::vector<uint8_t>& b, const std::string& t)
{
    Pon(b, int32_t(t.size()));
    b.insert(b.end(), t.begin(), t.end());
}
inline int32_t Entero(const std::vector<uint8_t>& b, size_t o)
{
    return o + 4 <= b.size()
               ? int32_t(uint32_t(b[o]) | uint32_t(b[o + 1]) << 8 | uint32_t(b[o + 2]) << 16 | uint32_t(b[o + 3]) << 24)
               : INT32_MIN;
}

class EntornoCampana : public ::testing::Test {
protected:
    void SetUp() override
    {
        carpeta = CarpetaUnicaDeLaPrueba("campana_");
        fs::remove_all(carpeta);
        fs::create_directories(carpeta / "OUTPUT");
        ASSERT_EQ(sistema.Inicializa((carpeta.string() + "/").c_str()), 0);
        gestor.Inicializa();
        textos.CargaDeMemoria(kTextos, std::char_traits<char>::length(kTextos));
        sesion.Inicializa();
        perfiles.PonSistemaFicheros(&sistema);

        sistemaAnterior = g_SistemaFicheros;
        gestorAnterior = g_GestorFicherosDatos;
        textosAnteriores = g_TablaTextos;
        listaAnterior = GetListaMisiones();
        perfilesAnteriores = g_Perfiles;
        sesionAnterior = g_SesionJugador;
        configuracionAnterior = g_Configuracion;
        g_SistemaFicheros = &sistema;
        g_GestorFicherosDatos = &gestor;
        g_TablaTextos = &textos;
        PonListaMisiones(&lista);
        g_Perfiles = &perfiles;
        g_SesionJugador = &sesion;
        g_Configuracion = nullptr;
    }

    void TearDown() override
    {
        g_SistemaFicheros = sistemaAnterior;
        g_GestorFicherosDatos = gestorAnterior;
        g_TablaTextos = textosAnteriores;
        PonListaMisiones(listaAnterior);
        g_Perfiles = perfilesAnteriores;
        g_SesionJugador = sesionAnterior;
        g_Configuracion = configuracionAnterior;
        perfiles.Libera();
        fs::remove_all(carpeta);
    }

    fs::path RutaPerfiles() const { return carpeta / "OUTPUT" / "PERFILES.DAT"; }

    fs::path carpeta;
    SistemaFicheros sistema;
    GestorFicherosDatos gestor;
    TablaTextos textos;
    ListaMisiones lista;
    Perfiles perfiles;
    SesionJugador sesion;

private:
    SistemaFicheros* sistemaAnterior = nullptr;
    GestorFicherosDatos* gestorAnterior = nullptr;
    TablaTextos* textosAnteriores = nullptr;
    ListaMisiones* listaAnterior = nullptr;
    Perfiles* perfilesAnteriores = nullptr;
    SesionJugador* sesionAnterior = nullptr;
    Configuracion* configuracionAnterior = nullptr;
};

}  // namespace prueba_campana
