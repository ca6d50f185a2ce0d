// A data folder with the demo figure's model, a data file manager, an animation directory, a
// definition registry and a representation library, for the tests of representations.
#pragma once

#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/GEDirectorioAnims.h"
#include "Juego/Animadores/BibliotecaRepresentaciones.h"
#include "Juego/Animadores/RegistroDefAnimacion.h"
#include "Juego/Animadores/Representacion.h"
#include "data/GestorFicherosDatos.h"
#include "comun/JuegoInstalado.h"
#include "formatos/EscritorLDMB.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace prueba {

class ConAnimaciones : public ConFicheros {
protected:
    void SetUp() override
    {
        ConFicheros::SetUp();
        Escribe("DATA\\ANIMS\\ABI\\SOLDADO.ABI", demo::EscribeLDMB(demo::ModeloFigura(), 1060));
        gestor.Inicializa();
        anteriorGestor = g_GestorFicherosDatos;
        g_GestorFicherosDatos = &gestor;
        ASSERT_EQ(directorio.Crea("DATA\\ANIMS\\GRL", "DATA\\ANIMS\\ABI\\"), 0);
        juego.emplace();
        ASSERT_NE(g_RegistroDefAnimacion, nullptr);
        biblioteca.Inicializa();
        biblioteca.SetDirectorioAnims(&directorio);
        Representacion::creaControl = nullptr;
    }
    void TearDown() override
    {
        Representacion::creaControl = &Representacion::CreaControlRegistro;
        biblioteca.Vacia();
        sueltas.clear();
        juego.reset();
        directorio.Libera();
        g_GestorFicherosDatos = anteriorGestor;
        ConFicheros::TearDown();
    }
    void EscribeTexto(const std::string& nombre, const std::string& texto)
    {
        Escribe(nombre, std::vector<uint8_t>(texto.begin(), texto.end()));
    }
    // A representation file of the figure whose first element holds `extra` and one plain group
    // of definition blocks.
    static std::string Ani(const std::string& bloques, const std::string& extra = "",
                           const std::string& filtro = "NINGUNO")
    {
        return "[ .REPRESENTACIONES ( [ .FIGRAF SOLDADO.ABI .FILTRO " + filtro + " .BAJO_DETALLE 0 " + extra +
               " .LISTADELISTASDESECUENCIAS ( [ .SECUENCIAS ( " + bloques + " ) ] ) ] ) ]";
    }
    // Loads a file written from `texto` as a representation of its own (not in the library).
    Representacion* Carga(const std::string& texto, const char* nombre = "PRUEBA.ANI")
    {
        EscribeTexto(std::string("DATA\\ANIMS\\") + nombre, texto);
        auto r = std::make_unique<Representacion>();
        if (r->Carga(&biblioteca, nombre) != 0) {
            ultimoError = r->GetError();
            return nullptr;
        }
        sueltas.push_back(std::move(r));
        return sueltas.back().get();
    }

    GestorFicherosDatos gestor;
    GestorFicherosDatos* anteriorGestor = nullptr;
    std::optional<JuegoInstalado> juego;
    GEDirectorioAnims directorio;
    BibliotecaRepresentaciones biblioteca;
    std::vector<std::unique_ptr<Representacion>> sueltas;
    std::string ultimoError;
};

}  // namespace prueba
