// The small soldier world with a script group list of the test's own, which the running world's
// script environment answers while a test runs: a suite loads its group with `CargaGrupo` in its
// set-up and launches the group's scripts into a soldier as the group launches them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/Script/EjecutorScript.h"
#include "Juego/Script/EntornoScript.h"
#include "Juego/Script/EstadoMiembroScript.h"
#include "Juego/Script/GrupoScript.h"
#include "Juego/Script/ListaGruposScript.h"
#include "MundoSoldadoPrueba.h"
#include "data/FicheroDatos.h"

namespace prueba_ia {

class MundoSoldadoScript : public MundoSoldado {
protected:
    // The running world's group list is the test's.
    class EntornoGrupos : public EntornoScript {
    public:
        ListaGruposScript* GetGruposScript() override { return lista; }
        ListaGruposScript* lista = nullptr;
    };

    // Reads the group list's text; its first group is the test's.
    void CargaGrupo(const char* texto)
    {
        ASSERT_EQ(fichero.LeeTexto(texto, nullptr), 0);
        ASSERT_EQ(lista.Carga(fichero.GetRaiz()), 0);
        grupo = lista.GetGrupo(0);
        ASSERT_NE(grupo, nullptr);
        entorno.lista = &lista;
        PonEntornoScript(&entorno);
    }
    void TearDown() override { PonEntornoScript(nullptr); }
    // The script launched as the group launches it.
    void Lanza(ComporAlemanScript& s, const char* nombre)
    {
        PeticionLanzamiento p;
        p.programa = grupo->GetScriptPorNombre(nombre);
        ASSERT_NE(p.programa, nullptr) << nombre;
        s.RecibeEvento(EVENTO_LANZA_SCRIPT, &p);
        EXPECT_TRUE(p.lanzado);
    }
    // The kind of the instruction the soldier's script runs.
    static int32_t Comando(const ComporAlemanScript& s) { return s.GetEjecutorScript()->GetTipoInstruccion(); }
    static void Ticks(ComporAlemanScript& s, int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) s.Actualiza();
    }

    FicheroDatosTexto fichero;
    ListaGruposScript lista;
    GrupoScript* grupo = nullptr;
    EntornoGrupos entorno;
};

}  // namespace prueba_ia
