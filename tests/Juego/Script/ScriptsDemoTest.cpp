// The demo mission's script groups compiled at load: every script of GRUPOS.DAT compiles, once, into
// the world's running groups, whose listing is the stored instruction listing, and every script of SCRIPTS_RECHAZADOS.DAT is refused with a message
// that names the script, its line and the error.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Juego/Mision/MisionPrueba.h"
#include "Juego/Script/DefScript.h"
#include "Juego/Script/EntornoScript.h"
#include "Juego/Script/GrupoScript.h"
#include "Juego/Script/ListaGruposScript.h"
#include "comun/ImagenReferencia.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"

namespace {

using namespace prueba_mision;

class ScriptsDemo : public EntornoMision {};

TEST_F(ScriptsDemo, EveryDemoScriptCompilesAtMissionLoad)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    const ListaGruposScript* p = GetEntornoScript().GetGruposScript();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->IsCargada());
    EXPECT_FALSE(p->IsFallida());
    ASSERT_EQ(p->GetNumGrupos(), 8);
    for (int32_t g = 0; g < p->GetNumGrupos(); ++g)
        for (int32_t s = 0; s < p->GetGrupo(g)->GetNumScripts(); ++s)
            EXPECT_TRUE(p->GetGrupo(g)->GetScript(s)->IsCompilado()) << p->GetGrupo(g)->GetScript(s)->GetError();
    const GrupoScript* vigias = p->GetGrupo(2);
    EXPECT_EQ(vigias->GetMiembros().GetCuenta(), 1) << "Guardia3 is there only when hard, Nadie never";
    EXPECT_TRUE(referencia::ComparaTexto(p->Listado(), "Juego/Script", "scripts_demo.txt"));
}

TEST_F(ScriptsDemo, EveryRefusedScriptFailsWithItsMessage)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    FicheroDatos* f = g_GestorFicherosDatos->Carga("DATA\\MISIONES\\DEMO\\SCRIPTS_RECHAZADOS.DAT", nullptr);
    ASSERT_NE(f, nullptr);
    const NodoDatos* lista = f->GetRaiz();
    ASSERT_GE(lista->GetNumHijos(), 20);
    for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
        const NodoDatos* caso = lista->GetHijoIndice(i);
        char mensaje[128], nombre[64];
        caso->GetCadena("MENSAJE", mensaje, sizeof mensaje, "");
        caso->GetHijo("SCRIPT")->GetCadena("NOMBRE", nombre, sizeof nombre, " ");
        const int32_t linea = caso->GetInt("LINEA", 0);
        DefScript def;
        EXPECT_EQ(def.Lee(GrupoDeScript{"RECHAZADOS", 0, nullptr}, caso->GetHijo("SCRIPT"), i), 1) << mensaje;
        EXPECT_FALSE(def.IsCompilado());
        const std::string& error = def.GetError();
        EXPECT_NE(error.find(mensaje), std::string::npos) << error;
        if (linea > 0) {
            char donde[96];
            std::snprintf(donde, sizeof donde, "script %s, line %d:", def.GetNombre(), linea);
            EXPECT_NE(error.find(donde), std::string::npos) << error;
        }
    }
    g_GestorFicherosDatos->LiberaFichero(f);
}

}  // namespace
