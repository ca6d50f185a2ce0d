// A dummy's save block, field by field, and the text of its flags.
#include <cstring>

#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Registros/GrabaCargaParte.h"
#include "Juego/Registros/Registros.h"

int32_t Dummy::GrabaCargaAnimador(int32_t d, FlujoGrabaCarga* f)
{
    // The animator under its registry's class name; one the registry cannot name is saved as none.
    Animador* propio = animador;
    if (d == GRABA && propio != nullptr && RegistroAnimador::GetNombreDeObjeto(propio) == nullptr) propio = nullptr;
    const int32_t r = ::GrabaCargaAnimador(d, f, propio);
    if (d == CARGA) animador = propio;
    return r;
}

int32_t Dummy::GrabaCargaPartes(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaAnimador(d, f)) return 1;
    uint32_t hayObjeto = objetoMundo != nullptr ? 1 : 0;
    if (GrabaCargaValor(d, &hayObjeto, f)) return 1;
    if (hayObjeto != 0) {
        if (d == CARGA) objetoMundo = new ObjetoMundo;
        if (objetoMundo->Graba(d, f)) return 1;
    }
    return GrabaCargaPartePorNombre(
        RegistroVolumenesColision::Registro(), d, volumenColision, f,
        [](VolumenColision* v, int32_t dir, FlujoGrabaCarga* flujo) { return v->GrabaCarga(dir, flujo); });
}

int32_t Dummy::GrabaCarga(int32_t d, FlujoGrabaCarga* f)
{
    if (d == CARGA) {
        DestruyePartes();
        Inicializa();
    }
    if (GrabaCargaValor(d, &inicializado, f)) return 1;
    if (!inicializado) return 0;
    bool bien = GrabaCargaValor(d, &desfaseAngulo, f) == 0 && GrabaCargaValor(d, &angulo, f) == 0 &&
                GrabaCargaPosMundo(d, &posicion, &sector, f) == 0 && GrabaCargaBicho(d, &dueno, f) == 0 &&
                GrabaCargaValor(d, &tipoZona, f) == 0 && GrabaCargaValor(d, &categorias[0], f) == 0 &&
                GrabaCargaValor(d, &categorias[1], f) == 0 && GrabaCargaValor(d, &flags, f) == 0;
    bien = bien && GrabaCargaPartePorNombre(RegistroFormasVolumen::Registro(), d, zona, f,
                                            [](FormaVolumen* z, int32_t dir, FlujoGrabaCarga* flujo) {
                                                return z->GrabaCarga(dir, flujo);
                                            }) == 0;
    bien = bien && GrabaCargaPartes(d, f) == 0;
    if (d == CARGA && animador != nullptr)
        animador->SetValorInclinacion((flags & FL_DUMMY_ASOMADO_CON_BIAS) != 0 ? 1 : 0);
    if (!bien) {
        // A save that fails leaves the running dummy as it was.
        if (d == CARGA) {
            DestruyePartes();
            inicializado = 0;
        }
        return 1;
    }
    return 0;
}

int32_t Dummy::DescribeFlags(char* buffer, int32_t longitud) const
{
    static constexpr const char* kNombres[] = {
        "FL_DUMMY_ACTIVO",    "FL_DUMMY_INSERTANDO_MUNDO", "FL_DUMMY_PINTABLE",         "FL_DUMMY_VISIBLE",
        "FL_DUMMY_ILUMINADO", "FL_DUMMY_SELECCIONABLE",    "FL_DUMMY_ASOMADO_CON_BIAS",
    };
    if (buffer == nullptr || longitud <= 0) return 0;
    const int32_t maximo = longitud - 1;
    int32_t n = 0;
    for (int32_t bit = 0; bit < 7; ++bit) {
        if ((flags & (1 << bit)) == 0) continue;
        for (const char* c = kNombres[bit]; *c != '\0' && n < maximo; ++c) buffer[n++] = *c;
        if (n < maximo) buffer[n++] = '\n';
    }
    buffer[n] = '\0';
    return n;
}
