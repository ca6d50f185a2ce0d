#include "data/ConfigFuentes.h"

#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"

ConfigFuentes* g_ConfigFuentes = nullptr;

int ConfigFuentes::Carga()
{
    idiomaOriental = espacioIdeograficoHigh = espacioIdeograficoLow = 0;
    FicheroDatos* fichero = g_GestorFicherosDatos ? g_GestorFicherosDatos->Carga(kRuta, nullptr) : nullptr;
    if (fichero) {
        if (NodoDatos* raiz = fichero->GetRaiz()) LeeDe(*raiz);
        g_GestorFicherosDatos->LiberaFichero(fichero);
    }
    cargado = true;
    return 0;
}

void ConfigFuentes::LeeDe(const NodoDatos& raiz)
{
    idiomaOriental = raiz.GetBool("IDIOMAORIENTAL", false) ? 1 : 0;
    // The spacings are integers in the file and bytes here.
    espacioIdeograficoHigh = uint8_t(raiz.GetInt("ESPACIOIDEOGRAFICOHIGHT", 0));
    espacioIdeograficoLow = uint8_t(raiz.GetInt("ESPACIOIDEOGRAFICOLOW", 0));
}
