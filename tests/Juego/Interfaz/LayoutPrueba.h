// A layout loaded from a layout file written in the test, with an owner that records the presses
// of the elements and takes the key command of an input event from its first value.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Juego/Interfaz/ControlMulti.h"
#include "Juego/Interfaz/FicheroInterfaz.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "Juego/Interfaz/VentanasElementos.h"
#include "data/Configuracion.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/ParGlobal.h"
#include "utils/EventoInput.h"
#include "utils/V_Ventana.h"

namespace prueba {

struct DuenoGrabador : DuenoLayout {
    std::vector<std::pair<int32_t, int32_t>> pulsados, secundarios;
    V_Ventana* raiz = nullptr;

    void PulsaElemento(int32_t terminal, int32_t id) override { pulsados.emplace_back(terminal, id); }
    void PulsaElementoSecundario(int32_t terminal, int32_t id) override { secundarios.emplace_back(terminal, id); }
    // The event carries one command, its first value.
    bool IsComandoEnEvento(int32_t comando, const EventoInput& evento) override { return evento.param1 == comando; }
    // Commands are named "C" and their number.
    int32_t BuscaComando(const char* nombre) override
    {
        return nombre != nullptr && nombre[0] == 'C' ? std::atoi(nombre + 1) : ControlTerminal::SIN_COMANDO;
    }
    V_Ventana* GetRaiz() override { return raiz; }
};

class LayoutPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        gestor.Inicializa();
        anteriorGestor = g_GestorFicherosDatos;
        g_GestorFicherosDatos = &gestor;
        anteriorOpciones = g_Configuracion;
        g_Configuracion = &opciones;
        anteriorParametros = g_ParGlobal;
        g_ParGlobal = nullptr;
        const GERect rect{0, 0, 1280, 1024};
        raiz.Crea(1, "RAIZ", &rect);
        dueno.raiz = &raiz;
    }
    void TearDown() override
    {
        layout.reset();
        g_ParGlobal = anteriorParametros;
        g_Configuracion = anteriorOpciones;
        g_GestorFicherosDatos = anteriorGestor;
        gestor.Termina();
    }

    // Loads the layout from the text; the answer of `Carga`.
    int32_t Carga(const std::string& texto)
    {
        layout = std::make_unique<LayoutInterfaz>();
        FicheroDatos* fichero = gestor.CargaDeTexto(texto.c_str(), nullptr);
        EXPECT_NE(fichero, nullptr) << texto;
        layout->UsaFichero(fichero);
        return layout->Carga(&dueno);
    }

    int32_t Cuenta(int32_t terminal) { return layout->GetElementos(terminal)->GetCuenta(); }
    ControlTerminal* Elemento(int32_t terminal, const char* nombre)
    {
        return layout->BuscaElemento(terminal, GetIndiceElementoInterfaz(nombre));
    }
    static bool IsMostrado(const ControlTerminal* e) { return e->GetGrafico() && e->GetGrafico()->GetPadre(); }

    GestorFicherosDatos gestor;
    GestorFicherosDatos* anteriorGestor = nullptr;
    Configuracion opciones;
    Configuracion* anteriorOpciones = nullptr;
    ParGlobal* anteriorParametros = nullptr;
    V_Ventana raiz;  // outlives the layout, whose elements' windows hang from it
    DuenoGrabador dueno;
    std::unique_ptr<LayoutInterfaz> layout;
};

// A button definition at a position, with extra keys.
inline std::string Boton(const std::string& elem, const std::string& extra = "")
{
    return "( BOTON [ .ELEM " + elem + " .COORDS ( 10 10 ) .SIZE ( 32 32 ) " + extra + " ] )";
}

// A layout file with the owner lists given (each a run of definitions).
inline std::string Fichero(const std::vector<std::string>& duenos, const std::string& resto = "")
{
    std::string t = "[ .DUENOS (";
    for (const std::string& d : duenos) t += " ( " + d + " )";
    return t + " ) " + resto + " ]";
}

}  // namespace prueba
