// The animator's saved record: its fields, the main object's sorting reference, the model, the
// aspect and the highlight player; and the record of an animator under its class name.
#include "Juego/Animadores/Animador.h"

#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GEParteMalla.h"
#include "Juego/Animadores/BibliotecaRepresentaciones.h"
#include "Juego/Animadores/ControlModelo3d.h"
#include "Juego/Animadores/ModeloBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Registros/Registros.h"
#include "Juego/Animadores/Representacion.h"
#include "Juego/Animadores/ReproductorGrafico.h"
#include "data/GrabaCarga.h"

#include <cstring>
#include <vector>

namespace {

// A representation name longer than this (terminator included) is refused on load.
constexpr uint32_t kMaxNombre = 261;
// Sorting outlines of more points are refused on load.
constexpr uint32_t kMaxPuntosReferencia = 4096;

int32_t Byte(int32_t d, uint8_t* v, FlujoGrabaCarga* f) { return GrabaCargaValor(d, v, f); }

}  // namespace

int32_t Animador::GrabaCargaCampos(int32_t d, FlujoGrabaCarga* f)
{
    uint8_t relleno[3] = {};
    if (Byte(d, &flagBase, f) || GrabaCargaPunteroPoligono(d, &poligono, f) || GrabaCargaValor(d, &angulo, f) ||
        GrabaCargaVector(d, &posicion, f) || Byte(d, &flasheo, f) || GrabaCargaValor(d, &colorFlasheo, f) ||
        GrabaCargaValor(d, &animacionActual, f) || GrabaCargaValor(d, &fraccionManual, f) ||
        Byte(d, &resaltadoVistas, f) || Byte(d, &mantenSangre, f) || Byte(d, &sangre, f) ||
        Byte(d, &hayPosReferenciaForzada, f) || GrabaCargaVector(d, &posReferenciaForzada, f) ||
        Byte(d, &hayAnguloVisualForzado, f) || GrabaCargaValor(d, &anguloVisual, f) ||
        GrabaCargaValor(d, &tipoMarcador, f) || GrabaCargaValor(d, &tipoIcono, f))
        return 1;
    // The layout block of 48 bytes and the placement block of 20.
    if (Byte(d, &activo, f) || Byte(d, &conSombra, f) || GrabaCargaBytes(f, d, relleno, 2) ||
        GrabaCargaVector(d, &posReferenciaFija, f) || GrabaCargaVector(d, &posOrdenFija, f) ||
        GrabaCargaVector(d, &posOrdenForzada, f) || Byte(d, &hayPosOrdenForzada, f) ||
        GrabaCargaBytes(f, d, relleno, 3) || GrabaCargaValor(d, &escenario, f) || GrabaCargaValor(d, &numFrames, f) ||
        GrabaCargaValor(d, &anguloAnterior, f) || GrabaCargaVector(d, &posAnterior, f))
        return 1;
    if (GrabaCargaBicho(d, &enganchadoA, f) || GrabaCargaBicho(d, &portado, f) || GrabaCargaBicho(d, &portador, f) ||
        GrabaCargaBicho(d, &dueno, f) || GrabaCargaPunteroPoligono(d, &poligonoAnterior, f))
        return 1;
    uint32_t presente = tieneNombre ? 1u : 0u;
    if (GrabaCargaValor(d, &presente, f)) return 1;
    if (presente) {
        uint32_t longitud = uint32_t(nombreRepresentacion.size()) + 1;
        if (GrabaCargaValor(d, &longitud, f)) return 1;
        if (d == GRABA) {
            if (f->Escribe(nombreRepresentacion.c_str(), longitud) != longitud) return 1;
        } else {
            if (longitud < 1 || longitud > kMaxNombre) return 1;
            char nombre[kMaxNombre] = {};
            if (f->Lee(nombre, longitud) != longitud || nombre[longitud - 1] != '\0') return 1;
            nombreRepresentacion = nombre;
            tieneNombre = 1;
        }
    }
    // The byte after the bubbles (reserved, 0 in older saves) says whether the last animation start
    // is still to be taken by the next update, which then does not advance it: a start after the
    // animator's update of a tick (the behaviour's or the motor's) is taken by the next tick's, and
    // a game saved between them goes on as the saved one would. 0: nothing pending.
    uint8_t pendiente = animacionRecienPuesta != 0 ? 1 : 0;
    uint8_t capas[9] = {motionBlurCorriendo, enCapaPreferente, capaPreferenteFija, enCapa3, capa3Fija, enCapa4,
                        capa4Fija,           enCapa2,          capa2Fija};
    if (Byte(d, &geometriaAspecto, f) || GrabaCargaValor(d, &geometriaForzada, f) ||
        GrabaCargaBytes(f, d, enZonaSombraAlternativa, sizeof enZonaSombraAlternativa) ||
        GrabaCargaBytes(f, d, capas, sizeof capas) || GrabaCargaVector(d, &pasoBurbujas, f) ||
        GrabaCargaValor(d, &cuentaBurbujas, f) || Byte(d, &pendiente, f))
        return 1;
    if (d == CARGA) {
        if (pendiente > 1) return 1;
        inicioPendienteCargado = pendiente;
    }
    motionBlurCorriendo = capas[0];
    enCapaPreferente = capas[1];
    capaPreferenteFija = capas[2];
    enCapa3 = capas[3];
    capa3Fija = capas[4];
    enCapa4 = capas[5];
    capa4Fija = capas[6];
    enCapa2 = capas[7];
    capa2Fija = capas[8];
    return 0;
}

int32_t Animador::GrabaCargaReferencia(int32_t d, FlujoGrabaCarga* f)
{
    uint32_t tipo = GEReferenciaOrden::TIPO_NINGUNO;
    float radio = 0.0f, altura = 0.0f, plano[4] = {0.0f, 0.0f, 1.0f, 0.0f};
    uint32_t n = 0;
    std::vector<Punto2D> puntos;
    if (d == GRABA && objetoPrincipal != nullptr) {
        const GEReferenciaOrden& r = objetoPrincipal->GetReferencia();
        tipo = r.GetTipo();
        radio = r.GetRadio();
        altura = r.GetAltura();
        std::memcpy(plano, r.GetPlano(), sizeof plano);
        n = r.GetNumVertices();
        puntos.assign(r.GetVertices(), r.GetVertices() + n);
    }
    if (GrabaCargaValor(d, &tipo, f)) return 1;
    if (tipo == GEReferenciaOrden::TIPO_PUNTO) {
        if (GrabaCargaValor(d, &radio, f) || GrabaCargaValor(d, &altura, f)) return 1;
    } else if (tipo == GEReferenciaOrden::TIPO_CONTORNO) {
        if (GrabaCargaValor(d, &n, f)) return 1;
        if (d == CARGA) {
            if (n > kMaxPuntosReferencia) return 1;
            puntos.resize(n);
        }
        for (float& v : plano)
            if (GrabaCargaValor(d, &v, f)) return 1;
        for (Punto2D& p : puntos)
            if (GrabaCargaValor(d, &p.x, f) || GrabaCargaValor(d, &p.y, f)) return 1;
    }
    if (d == CARGA) RestauraReferencia(tipo, radio, altura, plano, n, puntos.data());
    return 0;
}

void Animador::RestauraReferencia(uint32_t tipo, float radio, float altura, const float plano[4], uint32_t n,
                                  const Punto2D* puntos)
{
    if (objetoPrincipal == nullptr) return;
    GEReferenciaOrden& r = objetoPrincipal->GetReferencia();
    if (tipo == GEReferenciaOrden::TIPO_PUNTO) {
        r.SetPunto(radio, altura);
    } else if (tipo == GEReferenciaOrden::TIPO_CONTORNO && n > 0) {
        if (r.SetPlano(n, nullptr) != 0) return;
        std::memcpy(r.GetVertices(), puntos, sizeof(Punto2D) * n);
        r.SetEcuacion(plano[0], plano[1], plano[2], plano[3]);
    } else {
        r.Libera();
    }
}

int32_t Animador::CargaGraficos(int32_t d, FlujoGrabaCarga* f)
{
    BibliotecaRepresentaciones* biblioteca = GetServiciosAnimador().GetBiblioteca();
    if (d == CARGA) {
        if (tieneNombre) {
            representacion =
                biblioteca != nullptr ? biblioteca->GetRepresentacion(nombreRepresentacion.c_str()) : nullptr;
            if (representacion == nullptr) return 1;
        }
        // A scenario without a view keeps the animator without graphics, as its configuration did.
        if (GetCapas() != nullptr) {
            CreaObjetoPrincipal();
            if (objetoPrincipal == nullptr) return 1;
            CreaParteModelo();
        }
    }
    if (GrabaCargaReferencia(d, f)) return 1;
    ModeloBicho* m = modelo.release();
    const int32_t r =
        GrabaCargaModelo(d, f, representacion, m, biblioteca != nullptr ? biblioteca->GetDirectorioAnims() : nullptr);
    modelo.reset(m);
    if (r != 0) return 1;
    if (d == CARGA && modelo != nullptr && representacion != nullptr) {
        if (ControlModelo3d* c = modelo->GetControlModelo()) {
            c->SetMaterialOrugaIzq(representacion->GetMaterialOrugaIzq());
            c->SetMaterialOrugaDer(representacion->GetMaterialOrugaDer());
        }
    }
    return 0;
}

int32_t Animador::Serializa(int32_t d, FlujoGrabaCarga* f)
{
    if (f == nullptr) return 1;
    if (d == CARGA) {
        LiberaTodo();
        Inicializa();
    }
    if (Byte(d, &configurado, f)) return 1;
    if (!configurado) return 0;
    auto falla = [&]() {
        if (d == CARGA) {
            LiberaTodo();
            configurado = 0;
        }
        return 1;
    };
    if (GrabaCargaCampos(d, f) || CargaGraficos(d, f)) return falla();
    if (d == CARGA) {
        definicionActual = GetDefinicion(animacionActual);
        if (definicionActual != nullptr) numFrames = float(definicionActual->numFrames);
        if (objetoPrincipal != nullptr) {
            if (activo)
                objetoPrincipal->flags &= ~GEObjetoGrafico::OCULTO;
            else
                objetoPrincipal->flags |= GEObjetoGrafico::OCULTO;
            objetoPrincipal->SetEstadoVistas(resaltadoVistas != 0 ? GEObjetoGrafico::VISTA_CAMBIADA
                                                                  : GEObjetoGrafico::VISTA_IGUAL);
        }
        SetSombraSeparada();
        if (flasheo) {
            flasheo = 0;
            ActivaFlasheo(colorFlasheo);
        }
    }
    uint8_t fijo = aspectoFijo;
    int32_t aspecto = aspectoActual;
    if (Byte(d, &fijo, f) || GrabaCargaValor(d, &aspecto, f)) return falla();
    if (d == CARGA) {
        aspectoActual = 0;
        geometriaAspecto = 0;
        PonAspecto(aspecto, fijo != 0);
    }
    uint32_t conReproductor = reproductor != nullptr ? 1u : 0u;
    if (GrabaCargaValor(d, &conReproductor, f)) return falla();
    if (conReproductor) {
        if (d == CARGA) {
            reproductor = std::make_unique<ReproductorGrafico>();
            reproductor->SetObjeto(objetoPrincipal, kRanuraModelo, kRanuraResalte);
        }
        if (reproductor->Serializa(d, f)) return falla();
        if (d == CARGA && objetoPrincipal != nullptr) {
            reproductor->SetObjeto(objetoPrincipal, kRanuraModelo, kRanuraResalte);
            reproductor->Recrea();
        }
    }
    if (GrabaCargaBicho(d, &portador, f) || GrabaCargaBicho(d, &portado, f)) return falla();
    // Taken last, once nothing of the load can start an animation any more.
    if (d == CARGA) animacionRecienPuesta = inicioPendienteCargado;
    return 0;
}

int32_t GrabaCargaAnimador(int32_t d, FlujoGrabaCarga* f, Animador*& animador)
{
    char clase[256] = {};
    if (d == GRABA && animador != nullptr) {
        const char* nombre = RegistroAnimador::GetNombreDeObjeto(animador);
        if (nombre == nullptr) return 1;
        std::strncpy(clase, nombre, sizeof clase - 1);
    }
    if (GrabaCargaCadena(d, clase, sizeof clase, f)) return 1;
    if (clase[0] == '\0') {
        if (d == CARGA) animador = nullptr;
        return 0;
    }
    if (d == CARGA) {
        // An unknown class: its record has no length to skip it by, so the load stops here.
        animador = RegistroAnimador::CreaPorNombre(clase);
        if (animador == nullptr) return 1;
        if (animador->Serializa(CARGA, f) != 0) {
            delete animador;
            animador = nullptr;
            return 1;
        }
        return 0;
    }
    return animador->Serializa(GRABA, f);
}
