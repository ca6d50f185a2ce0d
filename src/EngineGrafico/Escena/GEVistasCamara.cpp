// Reading the camera-view file and the data file's blocks, preparing the views, releasing them.
#include "EngineGrafico/Escena/GEVistasCamara.h"

#include "EngineGrafico/Escena/FicheroCargaDinamica.h"
#include "EngineGrafico/Escena/VistasEscenario.h"
#include "data/Fichero.h"
#include "data/SistemaFicheros.h"

#include <cmath>
#include <cstring>

namespace {

constexpr uint32_t kVersiones[] = {0, 1, 2, 3};

uint32_t U32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
float F32(const uint8_t* p)
{
    const uint32_t v = U32(p);
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}

bool LeeExacto(Fichero& f, void* destino, int64_t n)
{
    return n >= 0 && n <= INT32_MAX && (n == 0 || f.Lee(destino, int32_t(n)) == int32_t(n));
}

// To an absolute offset that leaves at least `necesario` bytes before the end.
bool VeA(Fichero& f, uint64_t offset, uint64_t necesario)
{
    const int32_t t = f.Tamano();
    const uint64_t tamano = t > 0 ? uint64_t(t) : 0;
    return offset <= tamano && necesario <= tamano - offset && f.Busca(int32_t(offset), BUSCA_INICIO) == 0;
}

// Degrees to a binary angle: in double precision, truncated toward zero, wrapped to 32 bits.
int32_t AnguloBinario(float grados)
{
    const double u = std::trunc(double(grados) * 4294967296.0 / 360.0);
    if (!(std::fabs(u) < 9.0e18)) return 0;
    return int32_t(uint32_t(uint64_t(int64_t(u))));
}

std::unique_ptr<Fichero> AbreDatos(const char* nombre)
{
    if (!IsRutaDatosSegura(nombre) || g_SistemaFicheros == nullptr) return nullptr;
    return std::unique_ptr<Fichero>(g_SistemaFicheros->Abre(nombre, MODO_LECTURA));
}

}  // namespace

void GEVistasCamara::Libera()
{
    vistas.clear();
    escenario = nullptr;
    flujo.reset();
    nombreFichero.clear();
    indiceVersion = -1;
    preparada = false;
}

int32_t GEVistasCamara::Carga(VistasEscenario* e, const char* camara, const char* agua, const char* datos)
{
    Libera();
    if (e == nullptr) return 1;
    escenario = e;
    std::unique_ptr<Fichero> f = AbreDatos(camara);
    if (!f || LeeCabecera(*f) != 0 || LeeEntradas(*f) != 0) {
        vistas.clear();
        return 1;
    }
    nombreFichero = camara;
    alternativa = false;
    if (agua != nullptr) e->agua.Carga(agua);
    if (datos == nullptr) return 0;
    std::unique_ptr<Fichero> d = AbreDatos(datos);
    return CargaDatos(d.get());
}

int32_t GEVistasCamara::CargaDeFlujo(VistasEscenario* e, std::unique_ptr<Fichero> camara, std::unique_ptr<Fichero> agua,
                                     std::unique_ptr<Fichero> datos)
{
    Libera();
    if (e == nullptr) return 1;
    escenario = e;
    if (!camara || LeeCabecera(*camara) != 0 || LeeEntradas(*camara) != 0) {
        vistas.clear();
        return 1;
    }
    flujo = std::move(camara);
    alternativa = false;
    if (agua) e->agua.CargaDeFlujo(std::move(agua));
    if (!datos) return 0;
    return CargaDatos(datos.get());
}

int32_t GEVistasCamara::CargaDatos(Fichero* d)
{
    const int32_t r = LeeBloques(d);
    if (d == nullptr) return r;
    return escenario->datos.Lee(d, escenario);
}

int32_t GEVistasCamara::LeeCabecera(Fichero& f)
{
    uint8_t b[64];
    if (!VeA(f, 0, 4) || !LeeExacto(f, b, 4)) return 1;
    version = U32(b);
    indiceVersion = -1;
    for (int32_t i = 0; i < int32_t(std::size(kVersiones)); ++i)
        if (kVersiones[i] == version) indiceVersion = i;
    if (indiceVersion < 0) return 1;
    std::memset(nombre, 0, sizeof nombre);
    if (version >= 1 && !LeeExacto(f, nombre, 24)) return 1;
    ordenado = 1;
    if (version >= 2) {
        if (!LeeExacto(f, b, 1)) return 1;
        ordenado = b[0];
    }
    const int32_t n = version == 0 ? 48 : 44;
    if (!LeeExacto(f, b, n)) return 1;
    const uint32_t numVistas = U32(b);
    numOcluidores = U32(b + 4);
    for (int i = 0; i < 4; ++i) guardadosCabecera[i] = U32(b + 8 + 4 * i);
    offsetOcluidores = U32(b + 24);
    baseTablasMascaras = U32(b + 28);
    const uint8_t* p = b + 32;
    baseImagenes = 0;
    if (version == 0) baseImagenes = U32(p), p += 4;
    baseDatosMascaras = U32(p), guardadoCabecera = U32(p + 4), offsetFormas = U32(p + 8);

    const int64_t tamRegistro = 28 + (version >= 1 ? 4 : 0) + (version == 0 ? 8 : 0) + 16 + (version == 3 ? 4 : 0);
    if (int64_t(numVistas) * tamRegistro > int64_t(f.Tamano()) - f.Posicion()) return 1;
    vistas.assign(numVistas, Vista{});
    for (uint32_t i = 0; i < numVistas; ++i) {
        if (!LeeExacto(f, b, tamRegistro)) return 1;
        // Without an order byte the first record stored is the last view.
        const uint32_t indice = version < 2 ? (i == 0 ? numVistas - 1 : i - 1) : i;
        Vista& v = vistas[indice];
        v.x = F32(b), v.y = F32(b + 4), v.rotacionGrados = F32(b + 8), v.inclinacionGrados = F32(b + 12);
        v.rotacion = AnguloBinario(v.rotacionGrados);
        v.inclinacion = AnguloBinario(v.inclinacionGrados);
        v.numEntradas = U32(b + 16), v.offsetEntradas = U32(b + 20), v.guardado = U32(b + 24);
        p = b + 28;
        if (version >= 1) v.offsetSuperpuesta = U32(p), p += 4;
        if (version == 0) v.offsetImagen = U32(p), v.tamImagen = U32(p + 4), p += 8;
        v.offsetDatos = U32(p), v.tamDatos = U32(p + 4), v.guardados[0] = U32(p + 8), v.guardados[1] = U32(p + 12);
        p += 16;
        if (version == 3) v.offsetAlternativa = U32(p);
    }
    return 0;
}

int32_t GEVistasCamara::LeeEntradas(Fichero& f)
{
    for (Vista& v : vistas) {
        const uint64_t bytes = uint64_t(v.numEntradas) * TAM_ENTRADA_MASCARA;
        if (!VeA(f, uint64_t(baseTablasMascaras) + v.offsetEntradas, bytes)) return 1;
        std::vector<uint8_t> b(static_cast<size_t>(bytes));
        if (!LeeExacto(f, b.data(), int64_t(bytes))) return 1;
        v.entradas.resize(v.numEntradas);
        v.numGrupos = 0;
        for (uint32_t k = 0; k < v.numEntradas; ++k) {
            const uint8_t* e = b.data() + size_t(k) * TAM_ENTRADA_MASCARA;
            EntradaMascara& m = v.entradas[k];
            m.ocluidor = U32(e), m.guardado = U32(e + 4);
            m.x = int32_t(U32(e + 8)), m.y = int32_t(U32(e + 12));
            m.ancho = int32_t(U32(e + 16)), m.alto = int32_t(U32(e + 20));
            m.offset = U32(e + 24), m.tam = U32(e + 28);
            // A group starts wherever the occluder differs from the previous entry's.
            if (k == 0 || m.ocluidor != v.entradas[k - 1].ocluidor) ++v.numGrupos;
        }
    }
    return 0;
}

Fichero* GEVistasCamara::AbreCamara(std::unique_ptr<Fichero>& abierto)
{
    if (flujo) return flujo.get();
    abierto = AbreDatos(nombreFichero.c_str());
    return abierto.get();
}

int32_t GEVistasCamara::CreaOcluidores(Fichero& f)
{
    const int64_t tamano = f.Tamano();
    if (offsetFormas > tamano) return 1;
    std::vector<uint8_t> formas(static_cast<size_t>(tamano - offsetFormas));
    if (!VeA(f, offsetFormas, formas.size()) || !LeeExacto(f, formas.data(), int64_t(formas.size()))) return 1;
    if (!VeA(f, offsetOcluidores, uint64_t(numOcluidores) * TAM_OCLUIDOR)) return 1;
    if (escenario->CreaOcluidores(int32_t(numOcluidores)) != 0) return 1;
    for (uint32_t i = 0; i < numOcluidores; ++i) {
        uint8_t b[TAM_OCLUIDOR];
        if (!LeeExacto(f, b, TAM_OCLUIDOR)) return 1;
        OcluidorEscenario& o = *escenario->GetOcluidor(int32_t(i));
        const uint32_t entradas = U32(b + 4), offset = U32(b + 20);
        for (int k = 0; k < 3; ++k) o.posicion[k] = float(int32_t(U32(b + 8 + 4 * k)));
        const uint64_t necesario = entradas > 0 ? 20 + 8 * uint64_t(entradas) : 8;
        if (offset > formas.size() || necesario > formas.size() - offset) return 1;
        const uint8_t* s = formas.data() + offset;
        if (entradas == 0) {
            o.referencia.SetPunto(F32(s), F32(s + 4));
            continue;
        }
        const float ecuacion[4] = {F32(s + 4), F32(s + 8), F32(s + 12), F32(s + 16)};
        if (o.referencia.SetPlano(entradas, ecuacion) != 0) return 1;
        Punto2D* vertices = o.referencia.GetVertices();
        for (uint32_t k = 0; k < entradas; ++k) vertices[k] = {F32(s + 20 + 8 * k), F32(s + 24 + 8 * k)};
    }
    return 0;
}

int32_t GEVistasCamara::PreparaVistas()
{
    if (preparada) return 0;
    if (escenario == nullptr) return 1;
    escenario->ordenado = ordenado;
    if (escenario->CreaVistas(GetNumVistas()) != 0) return 1;
    if (numOcluidores > 0) {
        std::unique_ptr<Fichero> abierto;
        Fichero* f = AbreCamara(abierto);
        if (f == nullptr || CreaOcluidores(*f) != 0) {
            escenario->LiberaVistas();
            return 1;
        }
    } else {
        escenario->CreaOcluidores(0);
    }
    for (int32_t i = 0; i < GetNumVistas(); ++i) {
        Vista& v = vistas[size_t(i)];
        GEVistaFondo* fondo = escenario->GetVista(i);
        fondo->Inicializa(escenario, i);
        const float origen[2] = {v.x, v.y};
        fondo->Coloca(v.rotacion, v.inclinacion, origen);
        v.mascarasCargadas = v.colocada = v.preparacionExtra = false;
    }
    preparada = true;
    return 0;
}

void GEVistasCamara::LiberaVistas()
{
    for (int32_t i = 0; i < GetNumVistas(); ++i) DescargaVista(i);
    if (escenario != nullptr) {
        for (int32_t i = 0; i < GetNumVistas(); ++i) escenario->agua.LiberaVista(i);
        escenario->LiberaVistas();
    }
    preparada = false;
}

int32_t GEVistasCamara::LeeBloques(Fichero* f)
{
    GEBloquesVista& b = escenario->bloques;
    b.Libera();
    auto falla = [&b](int32_t codigo) {
        b.SetListo(false);
        return codigo;
    };
    if (f == nullptr) return falla(BLOQUES_SIN_FLUJO);
    const int64_t tamano = f->Tamano();
    uint8_t cabeza[8], c[32];
    if (f->Busca(0, BUSCA_INICIO) != 0 || !LeeExacto(*f, cabeza, 8)) return falla(BLOQUES_CABECERA_CORTA);
    if (std::memcmp(cabeza, "FDES", 4) != 0) return falla(BLOQUES_MAGIA_ERRONEA);
    if (std::memcmp(cabeza + 4, "0100", 4) != 0) return falla(BLOQUES_CABECERA_INVALIDA);
    if (!LeeExacto(*f, c, 32)) return falla(BLOQUES_CABECERA_CORTA);
    const uint32_t offsetBloques = U32(c), offsetListas = U32(c + 8), numVistas = U32(c + 20);
    const uint32_t numBloques = U32(c + 24);
    if (int64_t(numBloques) * TAM_BLOQUE > tamano || int64_t(numVistas) * 4 > tamano)
        return falla(BLOQUES_CABECERA_INVALIDA);
    if (b.libreria.CargaDeStream(f) != 0) return falla(BLOQUES_LIBRERIA_FALLIDA);
    if (!VeA(*f, offsetBloques, 0)) return falla(BLOQUES_BUSQUEDA_FALLIDA);
    if (!b.Crea(int32_t(numVistas), int32_t(numBloques))) return falla(BLOQUES_CABECERA_INVALIDA);
    for (uint32_t i = 0; i < numBloques; ++i) {
        uint8_t d[TAM_BLOQUE];
        if (!LeeExacto(*f, d, TAM_BLOQUE)) return falla(BLOQUES_BLOQUE_CORTO);
        const uint32_t valores[3] = {U32(d + 4), U32(d + 8), U32(d + 12)};
        const float posicion[2] = {float(int32_t(U32(d + 16))), float(int32_t(U32(d + 20)))};
        b.GetBloque(int32_t(i))->Inicia(b.libreria.GetImagen(U32(d)), valores, posicion);
    }
    if (!VeA(*f, offsetListas, 0)) return falla(BLOQUES_BUSQUEDA_FALLIDA);
    b.SetListo(true);
    for (uint32_t v = 0; v < numVistas; ++v) {
        uint8_t n[4];
        if (!LeeExacto(*f, n, 4)) return falla(BLOQUES_LISTA_CORTA);
        const uint32_t cuenta = U32(n);
        if (int64_t(cuenta) * 4 > tamano - f->Posicion()) return falla(BLOQUES_LISTA_CORTA);
        std::vector<uint8_t> ids(size_t(cuenta) * 4);
        if (!LeeExacto(*f, ids.data(), int64_t(ids.size()))) return falla(BLOQUES_LISTA_CORTA);
        for (uint32_t k = 0; k < cuenta; ++k) b.AnadeAVista(U32(ids.data() + 4 * size_t(k)), int32_t(v), 0);
    }
    return BLOQUES_LEIDOS;
}
