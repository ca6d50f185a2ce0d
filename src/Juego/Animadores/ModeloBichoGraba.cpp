// Saving and restoring a creature's model instance, and the representation's operations that
// make and configure one.
#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"
#include "Juego/Animadores/ControlModelo3d.h"
#include "Juego/Animadores/InterfazRepresentacion.h"
#include "Juego/Animadores/ModeloBicho.h"
#include "data/GrabaCarga.h"

#include <algorithm>
#include <new>

namespace {

// The longest model file name a representation holds, with its terminator.
constexpr uint32_t kMaxNombre = 260;
// The representation's definitions are indexed by the animation names.
constexpr int32_t kNumAnimaciones = 865;

int32_t GrabaCargaFlotantes(int32_t d, float* v, int32_t n, FlujoGrabaCarga* f)
{
    for (int32_t i = 0; i < n; ++i)
        if (GrabaCargaValor(d, &v[i], f) != 0) return 1;
    return 0;
}

int32_t GrabaCargaMascara(int32_t d, uint32_t* m, FlujoGrabaCarga* f)
{
    return GrabaCargaValor(d, &m[0], f) != 0 || GrabaCargaValor(d, &m[1], f) != 0 ? 1 : 0;
}

}  // namespace

int32_t ModeloBicho::GrabaCargaBloque128(int32_t d, FlujoGrabaCarga* f)
{
    uint32_t lugarNombre = 0;  // where the name is held; carries nothing
    if (GrabaCargaValor(d, &inclinacionValor, f) != 0 || GrabaCargaValor(d, &lugarNombre, f) != 0 ||
        GrabaCargaValor(d, &inclinacionGrados, f) != 0 || GrabaCargaValor(d, &geometria, f) != 0 ||
        GrabaCargaValor(d, &geometriaSombra, f) != 0 || GrabaCargaValor(d, &valorAlias, f) != 0 ||
        GrabaCargaValor(d, &escala, f) != 0)
        return 1;
    uint8_t luz[4] = {iluminacion[0], iluminacion[1], iluminacion[2], 0};
    if (GrabaCargaBytes(f, d, luz, 4) != 0) return 1;
    std::copy(luz, luz + 3, iluminacion);
    if (GrabaCargaValor(d, &valorA, f) != 0 || GrabaCargaValor(d, &valorB, f) != 0 ||
        GrabaCargaFlotantes(d, cuadCorte, 12, f) != 0 || GrabaCargaFlotantes(d, valoresC, 3, f) != 0 ||
        GrabaCargaMascara(d, mascaraOcultas, f) != 0 || GrabaCargaMascara(d, mascaraForzadas, f) != 0 ||
        GrabaCargaMascara(d, mascaraPartes, f) != 0 || GrabaCargaValor(d, &valorD, f) != 0)
        return 1;
    return 0;
}

int32_t ModeloBicho::GrabaCargaBloque24(int32_t d, FlujoGrabaCarga* f)
{
    uint8_t activa[4] = {uint8_t(secundariaActiva != 0 ? 1 : 0), 0, 0, 0};
    if (GrabaCargaBytes(f, d, activa, 4) != 0) return 1;
    secundariaActiva = activa[0] != 0 ? 1 : 0;
    if (GrabaCargaValor(d, &secuenciaSecundaria, f) != 0 || GrabaCargaValor(d, &frameSecundario, f) != 0 ||
        GrabaCargaMascara(d, mascaraSecundaria, f) != 0 || GrabaCargaValor(d, &cuentaSecundaria, f) != 0)
        return 1;
    return 0;
}

int32_t ModeloBicho::GrabaCargaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (d == CARGA) {
        Libera();
        Reinicia();
    }
    uint8_t presente = cargado;
    if (GrabaCargaValor(d, &presente, f) != 0) return 1;
    if (presente == 0) return 0;
    if (GrabaCargaValor(d, &sombraVisible, f) != 0 || GrabaCargaValor(d, &conSombra, f) != 0 ||
        GrabaCargaValor(d, &cambios, f) != 0 || GrabaCargaValor(d, &sombraAparte, f) != 0 ||
        GrabaCargaBloque128(d, f) != 0)
        return 1;

    uint32_t n = uint32_t(tablaGeometria.size());
    uint32_t hayTabla = n != 0 ? 1 : 0;
    if (GrabaCargaValor(d, &n, f) != 0 || GrabaCargaValor(d, &hayTabla, f) != 0) return 1;
    if (hayTabla != 0) {
        if (d == CARGA) {
            if (n > f->GetRestantes() / 4 || n > uint32_t(INT32_MAX)) return 1;
            tablaGeometria.assign(n, 0);
        }
        for (int32_t& v : tablaGeometria)
            if (GrabaCargaValor(d, &v, f) != 0) return 1;
    } else if (d == CARGA) {
        n = 0;
    }

    uint32_t hayNombre = nombre.empty() ? 0 : 1;
    if (GrabaCargaValor(d, &hayNombre, f) != 0) return 1;
    if (hayNombre != 0) {
        uint32_t longitud = uint32_t(nombre.size()) + 1;
        if (GrabaCargaValor(d, &longitud, f) != 0) return 1;
        if (d == GRABA) {
            if (f->Escribe(nombre.c_str(), longitud) != longitud) return 1;
        } else {
            if (longitud == 0 || longitud > kMaxNombre || longitud > f->GetRestantes()) return 1;
            char texto[kMaxNombre] = {};
            if (f->Lee(texto, longitud) != longitud) return 1;
            texto[kMaxNombre - 1] = '\0';
            nombre = texto;
        }
    }
    if (GrabaCargaBloque24(d, f) != 0) return 1;
    cargado = 1;
    return 0;
}

int32_t ModeloBicho::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == GRABA) {
        if (GrabaCargaControlModelo(GRABA, flujo, controlModelo) != 0) return 1;
        int32_t indice = -1;
        float frame = 0.0f;
        uint32_t adelante = 1;
        if (animacion3d) {
            const GECursorAnimacion& c = animacion3d->GetCursorA();
            indice = c.GetIndice();
            frame = c.tiempo;
            adelante = c.IsAdelante() ? 1 : 0;
        }
        return GrabaCargaValor(GRABA, &indice, flujo) != 0 || GrabaCargaValor(GRABA, &frame, flujo) != 0 ||
                       GrabaCargaValor(GRABA, &adelante, flujo) != 0
                   ? 1
                   : 0;
    }
    animacion3d = NuevoJugador();
    if (GrabaCargaControlModelo(CARGA, flujo, controlModelo) != 0) return 1;
    int32_t indice = -1;
    float frame = 0.0f;
    uint32_t adelante = 1;
    if (GrabaCargaValor(CARGA, &indice, flujo) != 0 || GrabaCargaValor(CARGA, &frame, flujo) != 0 ||
        GrabaCargaValor(CARGA, &adelante, flujo) != 0)
        return 1;
    if (animacion3d && indice >= 0) animacion3d->SetAnimacion(indice, frame, adelante != 0);
    RestauraAjustes();
    if (secundariaActiva) {
        animacionSecundaria = NuevoJugador();
        if (animacionSecundaria) {
            animacionSecundaria->SetAnimacion(secuenciaSecundaria, frameSecundario, true);
            animacionSecundaria->GetPose().mascara[0] = mascaraSecundaria[0];
            animacionSecundaria->GetPose().mascara[1] = mascaraSecundaria[1];
        }
    }
    return 0;
}

ModeloBicho* CreaModelo(const InterfazRepresentacion* representacion, bool conSombra, GEDirectorioAnims* directorio)
{
    if (representacion == nullptr) return nullptr;
    ModeloBicho* modelo = new (std::nothrow) ModeloBicho;
    if (modelo == nullptr) return nullptr;
    modelo->SetDirectorio(directorio);
    if (modelo->Carga(representacion, representacion->GetPalabraControl(), conSombra) != 0) {
        delete modelo;
        return nullptr;
    }
    ConfiguraModelo(representacion, modelo);
    return modelo;
}

void ConfiguraModelo(const InterfazRepresentacion* representacion, ModeloBicho*)
{
    if (representacion == nullptr) return;
    GEDatosAnimacion3d* datos = representacion->GetDatosModelo();
    if (datos == nullptr) return;
    for (int32_t i = 0; i < kNumAnimaciones; ++i) {
        SecuenciasDefinicion s;
        if (!representacion->GetSecuenciasDefinicion(i, s)) continue;
        // The data's own operations ignore sequences out of range.
        if (s.ciclica && s.secuencia >= 0) datos->SetBucle(uint32_t(s.secuencia), true);
        if (s.secuencia >= 0 && s.secuenciaEncadenada >= 0)
            datos->SetSiguiente(uint32_t(s.secuencia), uint32_t(s.secuenciaEncadenada));
    }
}

int32_t GrabaCargaModelo(int32_t direccion, FlujoGrabaCarga* flujo, const InterfazRepresentacion* representacion,
                         ModeloBicho*& modelo, GEDirectorioAnims* directorio)
{
    if (direccion == GRABA) {
        if (modelo == nullptr) {
            uint8_t ausente = 0;
            return GrabaCargaValor(GRABA, &ausente, flujo);
        }
        if (modelo->GrabaCargaCampos(GRABA, flujo) != 0) return 1;
        return modelo->IsCargado() ? modelo->Serializa(GRABA, flujo) : 0;
    }
    delete modelo;
    modelo = new (std::nothrow) ModeloBicho;
    if (modelo == nullptr) return 1;
    modelo->SetDirectorio(directorio);
    modelo->SetRepresentacion(representacion);
    if (modelo->GrabaCargaCampos(CARGA, flujo) != 0 || (modelo->IsCargado() && modelo->Serializa(CARGA, flujo) != 0)) {
        delete modelo;
        modelo = nullptr;
        return 1;
    }
    if (!modelo->IsCargado()) {
        delete modelo;
        modelo = nullptr;
        return 0;
    }
    ConfiguraModelo(representacion, modelo);
    return 0;
}
