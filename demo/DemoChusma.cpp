// The demo data set's crowd file "DATA\PARAMETRICA\CHUSMA.DAT": two crowd types (a militiaman with
// a sub-machine gun and a farmer with a shotgun), their vision types and their weapon types. The
// file is read back with the game's own loader, so a table that does not load fails the build.
#include "DatosMontados.h"
#include "EscritorDemo.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "Juego/Percepcion/TiposChusma.h"
#include "formatos/EscritorBytes.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"

namespace {

namespace fs = std::filesystem;

const char* const kChusma =
    "# Crowd types of the demo data set\r\n"
    "[ .TIPOS_VISTA ( [ .NOMBRE VISTA_MILICIANO .RANGO_CORTO 250 .RANGO_NORMAL 600 .RANGO_LARGO 900\r\n"
    "                   .AMPLITUD_CORTA 90 .AMPLITUD_NORMAL 60 .AMPLITUD_LARGA 30 ]\r\n"
    "                 [ .NOMBRE VISTA_CAMPESINO .RANGO_CORTO 150 .RANGO_NORMAL 350 .RANGO_LARGO 500 ] )\r\n"
    "  .TIPOS_ARMA ( [ .NOMBRE NARANJERO .ALCANCE_MAX 700 .CADENCIA 6 .MUNICION_FINITA SI\r\n"
    "                  .BALAS_INICIALES 60 .BALAS_POR_DISPARO 3 .SHOOT METRALLETA ]\r\n"
    "                [ .NOMBRE ESCOPETA .ALCANCE_MAX 400 .CADENCIA 40 .MUNICION_FINITA NO .SHOOT FUSIL ] )\r\n"
    "  .TIPOS_CHUSMA ( [ .NOMBRE MILICIANO .ANIM SOLDADO .VISTA VISTA_MILICIANO .ARMA NARANJERO ]\r\n"
    "                  [ .NOMBRE CAMPESINO .ANIM SOLDADO .VISTA VISTA_CAMPESINO .ARMA ESCOPETA ] ) ]\r\n";

int Comprueba(const fs::path& carpeta)
{
    FicheroDatos* fichero = g_GestorFicherosDatos->Carga("DATA\\PARAMETRICA\\CHUSMA.DAT", nullptr);
    int fallos = 0;
    TiposChusma::Libera();
    if (fichero == nullptr || TiposChusma::Inicializa(fichero->GetRaiz()) != 0 || TiposChusma::GetNumChusma() != 2 ||
        TiposChusma::BuscaChusma("MILICIANO")->tipoArma == nullptr ||
        TiposChusma::BuscaChusma("CAMPESINO")->tipoVista == nullptr) {
        std::fprintf(stderr, "DemoChusma: %s\\DATA\\PARAMETRICA\\CHUSMA.DAT does not read back\n", carpeta.c_str());
        ++fallos;
    }
    TiposChusma::Libera();
    if (fichero) g_GestorFicherosDatos->LiberaFichero(fichero);
    return fallos;
}

int EscribeChusma(const fs::path& carpeta)
{
    std::string error;
    if (!demo::GuardaBytes(carpeta / "DATA" / "PARAMETRICA" / "CHUSMA.DAT", kChusma, &error)) {
        std::fprintf(stderr, "DemoChusma: %s\n", error.c_str());
        return 1;
    }
    return demo::ConDatosMontados(carpeta, [&] { return Comprueba(carpeta); });
}

const demo::RegistroEscritorDemo registro("CHUSMA.DAT", 100, &EscribeChusma);

}  // namespace
