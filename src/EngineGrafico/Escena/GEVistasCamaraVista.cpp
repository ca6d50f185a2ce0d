// Loading one camera view: its picture, its overlay and water, its masks, and its placement.
#include "EngineGrafico/Escena/GEMascaraGrafica.h"
#include "EngineGrafico/Escena/GEVistasCamara.h"
#include "EngineGrafico/Escena/VistasEscenario.h"
#include "base/ServiciosBase.h"
#include "data/Fichero.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int32_t kMaxGrupos = 32767;
constexpr int32_t kMaxPorGrupo = 65535;

uint32_t U32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

bool LeeExacto(Fichero& f, void* destino, int64_t n)
{
    return n >= 0 && n <= INT32_MAX && (n == 0 || f.Lee(destino, int32_t(n)) == int32_t(n));
}

bool VeA(Fichero& f, uint64_t offset, uint64_t necesario)
{
    const int32_t t = f.Tamano();
    const uint64_t tamano = t > 0 ? uint64_t(t) : 0;
    return offset <= tamano && necesario <= tamano - offset && f.Busca(int32_t(offset), BUSCA_INICIO) == 0;
}

// Where each mask entry lands: group << 16 | position, groups following the runs of entries of
// one occluder.
std::vector<int32_t> IndicesDe(const GEVistasCamara::Vista& v)
{
    std::vector<int32_t> indices(v.entradas.size(), -1);
    int32_t grupo = -1, posicion = 0;
    for (size_t k = 0; k < v.entradas.size(); ++k) {
        if (k == 0 || v.entradas[k].ocluidor != v.entradas[k - 1].ocluidor) {
            ++grupo;
            posicion = 0;
        }
        if (grupo <= kMaxGrupos && posicion <= kMaxPorGrupo) indices[k] = grupo << 16 | posicion;
        ++posicion;
    }
    return indices;
}

// A plain mask from its block (after the head: a row offset per row, then the runs) converted to
// the delta form.
bool MascaraPlana(GEMascaraGraficaDelta& destino, const GERect& rect, const uint8_t* bloque, int64_t tam)
{
    const int64_t tabla = 4 * int64_t(rect.alto);
    if (rect.alto <= 0 || tam < tabla || tam - tabla > INT32_MAX) return false;
    GEMascaraGrafica plana;
    if (plana.Crea(rect, int32_t(tam - tabla)) != 0) return false;
    std::memcpy(plana.GetTablaFilas(), bloque, size_t(tam));
    return plana.Valida() == 0 && destino.Convierte(&plana);
}

}  // namespace

int32_t GEVistasCamara::CargaImagen0(Fichero& f, int32_t vista)
{
    Vista& v = vistas[size_t(vista)];
    GEVistaFondo& fondo = *escenario->GetVista(vista);
    // The picture holds a 16-byte head and a palette of 768 bytes at least.
    if (int32_t(v.tamImagen) < TAM_CABEZA_IMAGEN) return 1;
    if (!VeA(f, uint64_t(baseImagenes) + v.offsetImagen, v.tamImagen)) return 1;
    uint8_t cabeza[16];
    if (!LeeExacto(f, cabeza, 16)) return 1;
    const uint32_t ancho = U32(cabeza), alto = U32(cabeza + 4), tamPixeles = U32(cabeza + 12);
    const int64_t resto = int64_t(v.tamImagen) - TAM_CABEZA_IMAGEN;
    // The row offsets and the pixels are the rest of the picture, no more and no less.
    if (ancho == 0 || alto == 0 || ancho > 16384 || alto > 16384 || resto != 4 * int64_t(alto) + tamPixeles) return 1;
    fondo.imagen.reset(new (std::nothrow) GEImagenFondo);
    if (!fondo.imagen || fondo.imagen->Crea(int32_t(ancho), int32_t(alto), int32_t(tamPixeles)) != 0 ||
        !LeeExacto(f, fondo.imagen->GetPaleta().GetRGB(), 768) || !LeeExacto(f, fondo.imagen->GetBloque(), resto) ||
        fondo.imagen->Valida() != 0) {
        fondo.imagen.reset();
        return 1;
    }
    return 0;
}

int32_t GEVistasCamara::CargaSuperpuesta(Fichero& f, int32_t vista)
{
    Vista& v = vistas[size_t(vista)];
    GEVistaFondo& fondo = *escenario->GetVista(vista);
    const uint32_t offset = alternativa && v.offsetAlternativa != 0 ? v.offsetAlternativa : v.offsetSuperpuesta;
    if (version == 0 || offset == 0) {
        fondo.superpuesta.reset();
        return 0;
    }
    if (v.colocada && !alternativa && fondo.superpuesta) return 0;
    uint8_t b[8];
    if (!VeA(f, offset, 8) || !LeeExacto(f, b, 8)) return 1;
    const uint32_t ancho = U32(b), filas = U32(b + 4);
    const int64_t quedan = int64_t(f.Tamano()) - f.Posicion();
    if (ancho == 0 || filas == 0 || ancho > 16384 || filas > 16384 || 4 * int64_t(filas) > quedan) return 1;
    std::vector<uint8_t> largos(size_t(filas) * 4);
    if (!LeeExacto(f, largos.data(), int64_t(largos.size()))) return 1;
    int64_t total = 0;
    for (uint32_t i = 0; i < filas; ++i) total += U32(largos.data() + 4 * size_t(i));
    if (total > quedan - 4 * int64_t(filas) || total > INT32_MAX) return 1;
    fondo.superpuesta.reset(new (std::nothrow) GEImagenAgua);
    if (!fondo.superpuesta || fondo.superpuesta->Crea(int32_t(ancho), int32_t(filas), int32_t(total)) != 0) {
        fondo.superpuesta.reset();
        return 1;
    }
    uint32_t* tabla = fondo.superpuesta->GetTablaFilas();
    uint32_t inicio = 0;
    for (uint32_t i = 0; i < filas; ++i) {
        tabla[i] = inicio;
        inicio += U32(largos.data() + 4 * size_t(i));
    }
    if (!LeeExacto(f, fondo.superpuesta->GetDatos(), total) || fondo.superpuesta->Valida() != 0) {
        fondo.superpuesta.reset();
        return 1;
    }
    return 0;
}

int32_t GEVistasCamara::CargaImagenVista(int32_t vista)
{
    if (escenario == nullptr || GetVista(vista) == nullptr || escenario->GetVista(vista) == nullptr) return 1;
    std::unique_ptr<Fichero> abierto;
    Fichero* f = AbreCamara(abierto);
    if (f == nullptr) return 1;
    const int32_t r = CargaSuperpuesta(*f, vista);
    GEVistaFondo& fondo = *escenario->GetVista(vista);
    // A view whose water cannot be had is shown without it.
    if (escenario->agua.IsCargada())
        escenario->agua.CargaVista(vista, version == 0 ? fondo.imagen.get() : nullptr,
                                   version == 0 ? nullptr : fondo.superpuesta.get());
    return r;
}

int32_t GEVistasCamara::CargaDatosVista(int32_t vista, std::vector<int32_t>& indices)
{
    Vista* v = GetVista(vista);
    GEVistaFondo* fondo = escenario != nullptr ? escenario->GetVista(vista) : nullptr;
    if (v == nullptr || fondo == nullptr) return 1;
    indices = IndicesDe(*v);
    auto marca = [&] {
        v->mascarasCargadas = true;
        fondo->flags |= GEVistaFondo::MASCARAS;
        return 0;
    };
    if (v->numEntradas == 0) return marca();
    auto falla = [&] {
        fondo->LiberaGrupos();
        return 1;
    };
    if (v->numGrupos > kMaxGrupos) return 1;
    std::unique_ptr<Fichero> abierto;
    Fichero* f = AbreCamara(abierto);
    // The data must lie in the file before its buffer is had.
    if (f == nullptr || !VeA(*f, uint64_t(baseDatosMascaras) + v->offsetDatos, v->tamDatos) ||
        fondo->CreaGrupos(v->numGrupos, v->tamDatos) != 0)
        return 1;
    if (!LeeExacto(*f, fondo->datosMascaras.get(), v->tamDatos)) return falla();
    const uint8_t* datos = fondo->datosMascaras.get();
    size_t k = 0;
    for (int32_t g = 0; g < v->numGrupos; ++g) {
        size_t fin = k + 1;
        while (fin < v->entradas.size() && v->entradas[fin].ocluidor == v->entradas[k].ocluidor) ++fin;
        const uint32_t ocluidor = v->entradas[k].ocluidor;
        GEGrupoMascaras& grupo = fondo->grupos[g];
        if (ocluidor >= uint32_t(escenario->GetNumOcluidores()) || fin - k > size_t(kMaxPorGrupo) ||
            grupo.Crea(int32_t(ocluidor), int32_t(fin - k)) != 0)
            return falla();
        for (size_t e = k; e < fin; ++e) {
            const EntradaMascara& m = v->entradas[e];
            const GERect rect{m.x, m.y, m.ancho, m.alto};
            if (m.tam < TAM_CABEZA_MASCARA || m.offset > v->tamDatos || m.tam > v->tamDatos - m.offset) return falla();
            const uint8_t* bloque = datos + m.offset + TAM_CABEZA_MASCARA;
            const int64_t tam = int64_t(m.tam) - TAM_CABEZA_MASCARA;
            GEMascaraGraficaDelta& mascara = *grupo.GetMascara(int32_t(e - k));
            const bool hecha =
                version >= 2 ? mascara.Enlaza(rect, bloque, tam) == 0 : MascaraPlana(mascara, rect, bloque, tam);
            if (!hecha) return falla();
        }
        grupo.CalculaRect();
        k = fin;
    }
    // Converted masks own their data; masks in place keep pointing into the view's raw data.
    if (version < 2) {
        fondo->datosMascaras.reset();
        fondo->tamDatosMascaras = 0;
    }
    return marca();
}

int32_t GEVistasCamara::PrecargaVista(int32_t vista, bool conMascaras)
{
    Vista* v = GetVista(vista);
    if (v == nullptr) return 1;
    if (v->mascarasCargadas && v->colocada) return 0;
    if (!preparada || escenario == nullptr || escenario->GetVista(vista) == nullptr) return 1;
    GEVistaFondo& fondo = *escenario->GetVista(vista);
    std::unique_ptr<Fichero> abierto;
    Fichero* f = AbreCamara(abierto);
    if (f == nullptr) return 1;
    if (version == 0 && !fondo.imagen && CargaImagen0(*f, vista) != 0) return 1;
    if (CargaImagenVista(vista) != 0) return 1;
    std::vector<int32_t> indices = IndicesDe(*v);
    if (conMascaras && !v->mascarasCargadas && CargaDatosVista(vista, indices) != 0) {
        // The view is shown without its masks.
        char texto[96];
        std::snprintf(texto, sizeof texto, "The masks of camera view %d could not be built\n", vista);
        SalidaDepuracion(texto);
    }
    if (v->colocada) return 0;
    const float origen[2] = {v->x, v->y};
    fondo.Coloca(v->rotacion, v->inclinacion, origen);
    if (!escenario->sinOcluidores && escenario->GetNumOcluidores() > 0) {
        escenario->PreparaElementosVista(vista);
        v->preparacionExtra = true;
    }
    v->colocada = true;
    fondo.flags |= GEVistaFondo::COLOCADA;
    if (!fondo.especial) escenario->datos.TraduceVista(vista, indices);
    return 0;
}

void GEVistasCamara::DescargaVista(int32_t vista)
{
    Vista* v = GetVista(vista);
    GEVistaFondo* fondo = escenario != nullptr ? escenario->GetVista(vista) : nullptr;
    if (v == nullptr || fondo == nullptr || !v->mascarasCargadas || !v->colocada) return;
    fondo->LiberaGrupos();
    fondo->Inicializa(escenario, vista);
    const float origen[2] = {v->x, v->y};
    fondo->Coloca(v->rotacion, v->inclinacion, origen);
    v->mascarasCargadas = v->colocada = false;
}

void GEVistasCamara::LiberaMascarasVista(int32_t vista)
{
    Vista* v = GetVista(vista);
    GEVistaFondo* fondo = escenario != nullptr ? escenario->GetVista(vista) : nullptr;
    if (v == nullptr || fondo == nullptr) return;
    fondo->LiberaGrupos();
    v->mascarasCargadas = false;
    fondo->flags &= ~uint32_t(GEVistaFondo::MASCARAS);
}

void GEVistasCamara::LiberaAguaVista(int32_t vista)
{
    GEVistaFondo* fondo = escenario != nullptr ? escenario->GetVista(vista) : nullptr;
    if (fondo == nullptr) return;
    if (fondo->imagen) fondo->imagen->SetAgua(0, nullptr);
    if (fondo->superpuesta) fondo->superpuesta->SetSuperficies(0, nullptr);
    escenario->agua.LiberaVista(vista);
}
