// A writer that reads back what it wrote through the game's own readers mounts the install folder
// as the game does, for the length of that check.
#pragma once

#include <filesystem>
#include <string>

#include "data/GestorFicherosDatos.h"
#include "data/SistemaFicheros.h"

namespace demo {

// Runs `comprueba` with the game's file system and data-file manager over `carpeta` and returns
// what it returns; the ones set before are set again after.
template <class Funcion>
int ConDatosMontados(const std::filesystem::path& carpeta, Funcion&& comprueba)
{
    SistemaFicheros sistema;
    sistema.Inicializa((carpeta.string() + "/").c_str());
    GestorFicherosDatos gestor;
    gestor.Inicializa();
    SistemaFicheros* sistemaAnterior = g_SistemaFicheros;
    GestorFicherosDatos* gestorAnterior = g_GestorFicherosDatos;
    g_SistemaFicheros = &sistema;
    g_GestorFicherosDatos = &gestor;
    const int resultado = comprueba();
    g_SistemaFicheros = sistemaAnterior;
    g_GestorFicherosDatos = gestorAnterior;
    sistema.Libera();
    return resultado;
}

}  // namespace demo
