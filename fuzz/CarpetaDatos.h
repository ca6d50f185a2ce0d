// A data folder of a fuzz target's own, made for the target's whole run: the files the target
// writes into `carpeta` are read through the file system and the data-file manager once `Monta`
// has set them as the game's. On destruction both are released and the folder removed.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "../tests/comun/CarpetaUnica.h"
#include "data/GestorFicherosDatos.h"
#include "data/SistemaFicheros.h"

struct CarpetaDatos {
    std::filesystem::path carpeta;
    std::string base;
    SistemaFicheros sistema;
    GestorFicherosDatos gestor;

    explicit CarpetaDatos(const char* prefijo) : carpeta(CreaCarpetaUnica(prefijo)) {}
    CarpetaDatos(const CarpetaDatos&) = delete;
    CarpetaDatos& operator=(const CarpetaDatos&) = delete;

    // The file system over the folder, with what is in it now, and the data-file manager.
    void Monta()
    {
        base = carpeta.string() + "/";
        sistema.Inicializa(base.c_str());
        g_SistemaFicheros = &sistema;
        gestor.Inicializa();
        g_GestorFicherosDatos = &gestor;
    }

    ~CarpetaDatos()
    {
        g_GestorFicherosDatos = nullptr;
        g_SistemaFicheros = nullptr;
        sistema.Libera();
        std::error_code ignorado;
        std::filesystem::remove_all(carpeta, ignorado);
    }
};
