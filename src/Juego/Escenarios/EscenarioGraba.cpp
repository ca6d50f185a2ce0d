// The saved state of the scenario list and of each scenario record. The records are not read again
// from the mission on load: every key the reader filled in and the running state added since are
// stored, field by field.
#include <cstring>
#include <new>

#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Comun/MundoGrabaComun.h"
#include "data/GrabaCarga.h"
#include "data/NombreDatos.h"

using mundo_graba::Cuenta;
using mundo_graba::Presencia;

namespace {

// Longest text a stored path or name may have (the terminator included).
constexpr int32_t MAX_TEXTO_GUARDADO = 260;

// An owned text: a presence word (an empty text is absent), then the length plus one and the
// bytes with their terminator. On load a length outside 1..260 or a missing terminator fails.
int32_t GrabaCargaTextoPropio(int32_t direccion, std::string& texto, FlujoGrabaCarga* flujo)
{
    bool presente = !texto.empty();
    if (Presencia(direccion, presente, flujo) != 0) return 1;
    if (!presente) {
        if (!direccion) texto.clear();
        return 0;
    }
    if (direccion && texto.size() >= size_t(MAX_TEXTO_GUARDADO)) return 1;
    int32_t n = int32_t(texto.size()) + 1;
    if (GrabaCargaValor(direccion, &n, flujo) != 0) return 1;
    if (direccion) return GrabaCargaBytes(flujo, direccion, texto.data(), uint32_t(n));
    if (n < 1 || n > MAX_TEXTO_GUARDADO) return 1;
    char buffer[MAX_TEXTO_GUARDADO];
    if (GrabaCargaBytes(flujo, direccion, buffer, uint32_t(n)) != 0 || buffer[n - 1] != '\0') return 1;
    if (std::strlen(buffer) != size_t(n - 1)) return 1;
    texto.assign(buffer);
    return 0;
}

// A stored file or folder name is appended to the data folder: it must stay inside it.
bool IsRutaGuardadaSegura(const std::string& ruta) { return ruta.empty() || IsNombreDatosSeguro(ruta.c_str()); }

// A count, then one bicho reference per member; on load the found bichos are appended.
int32_t GrabaCargaBichos(int32_t direccion, std::vector<Bicho*>& lista, FlujoGrabaCarga* flujo)
{
    int32_t n = int32_t(lista.size());
    if (Cuenta(direccion, n, 4, flujo) != 0) return 1;
    if (!direccion) lista.clear();
    for (int32_t i = 0; i < n; ++i) {
        Bicho* b = direccion ? lista[size_t(i)] : nullptr;
        if (GrabaCargaBicho(direccion, &b, flujo) != 0) return 1;
        if (!direccion && b != nullptr) lista.push_back(b);
    }
    return 0;
}

// A count and a presence word of the array (present when the count is not zero); on load a
// present array of zero entries, or entries with an absent array, fail.
int32_t CuentaYPresencia(int32_t direccion, int32_t& n, uint32_t minimo, FlujoGrabaCarga* flujo)
{
    if (Cuenta(direccion, n, minimo, flujo) != 0) return 1;
    bool presente = n > 0;
    if (Presencia(direccion, presente, flujo) != 0) return 1;
    return presente == (n > 0) ? 0 : 1;
}

int32_t GrabaCargaCaja(int32_t direccion, std::unique_ptr<CajaLimite3D>& caja, FlujoGrabaCarga* flujo)
{
    bool presente = caja != nullptr;
    if (Presencia(direccion, presente, flujo) != 0) return 1;
    if (!direccion) caja.reset(presente ? new (std::nothrow) CajaLimite3D : nullptr);
    if (presente && !caja) return 1;
    for (int32_t i = 0; presente && i < 8; ++i)
        if (GrabaCargaVector(direccion, &caja->esquinas[i], flujo) != 0) return 1;
    return 0;
}

int32_t GrabaCargaPuntos3D(int32_t direccion, std::vector<Vector3D>& puntos, FlujoGrabaCarga* flujo)
{
    int32_t n = int32_t(puntos.size());
    if (CuentaYPresencia(direccion, n, 12, flujo) != 0) return 1;
    if (!direccion) puntos.assign(size_t(n), Vector3D{});
    for (Vector3D& p : puntos)
        if (GrabaCargaVector(direccion, &p, flujo) != 0) return 1;
    return 0;
}

int32_t GrabaCargaControlador(int32_t direccion, ControladorLimites3D& c, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &c.estandar, flujo) != 0) return 1;
    if (GrabaCargaCaja(direccion, c.cajaLimite, flujo) != 0) return 1;
    if (GrabaCargaCaja(direccion, c.cajaZoom, flujo) != 0) return 1;
    bool presente = true;
    if (Presencia(direccion, presente, flujo) != 0) return 1;
    if (!direccion) c.pivote = PivoteCamara3D{};
    if (!presente) return 0;
    if (GrabaCargaValor(direccion, &c.pivote.tipo, flujo) != 0) return 1;
    switch (c.pivote.tipo) {
    case PivoteCamara3D::TIENDE_A_POSGIRO:
    case PivoteCamara3D::LIMITE_CIRCULAR: return GrabaCargaValor(direccion, &c.pivote.valor, flujo);
    case PivoteCamara3D::POLILINEA: {
        int32_t n = int32_t(c.pivote.puntos.size());
        if (Cuenta(direccion, n, 12, flujo) != 0) return 1;
        bool hay = !c.pivote.puntos.empty();
        if (Presencia(direccion, hay, flujo) != 0) return 1;
        if (!direccion) c.pivote.puntos.assign(hay ? size_t(n) : 0, Vector3D{});
        for (Vector3D& p : c.pivote.puntos)
            if (GrabaCargaVector(direccion, &p, flujo) != 0) return 1;
        return 0;
    }
    default: return 0;
    }
}

int32_t GrabaCargaVelocidadAgua(int32_t direccion, VelocidadAgua& v, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaTextoPropio(direccion, v.malla, flujo) != 0) return 1;
    if (GrabaCargaValor(direccion, &v.vista, flujo) != 0) return 1;
    return GrabaCargaValor(direccion, &v.velocidad[0], flujo) | GrabaCargaValor(direccion, &v.velocidad[1], flujo);
}

int32_t GrabaCargaAdicional(int32_t direccion, EscenarioAdicional& a, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &a.escenario, flujo) != 0) return 1;
    bool presente = a.visibilidad != nullptr;
    if (Presencia(direccion, presente, flujo) != 0) return 1;
    if (!direccion) a.visibilidad.reset(presente ? new (std::nothrow) VisibilidadAdicional : nullptr);
    if (!presente) return 0;
    if (!a.visibilidad) return 1;
    VisibilidadAdicional& v = *a.visibilidad;
    int32_t error = GrabaCargaValor(direccion, &v.tieneAngulos, flujo);
    error |= GrabaCargaValor(direccion, &v.anguloDesde, flujo);
    error |= GrabaCargaValor(direccion, &v.anguloHasta, flujo);
    error |= GrabaCargaValor(direccion, &v.tieneRecta, flujo);
    error |= GrabaCargaValor(direccion, &v.rectaInicio.x, flujo) | GrabaCargaValor(direccion, &v.rectaInicio.y, flujo);
    error |= GrabaCargaValor(direccion, &v.rectaFin.x, flujo) | GrabaCargaValor(direccion, &v.rectaFin.y, flujo);
    error |= GrabaCargaValor(direccion, &v.tieneZetas, flujo);
    error |= GrabaCargaValor(direccion, &v.seleccionDetermina, flujo);
    error |= GrabaCargaValor(direccion, &v.zDesde, flujo) | GrabaCargaValor(direccion, &v.zHasta, flujo);
    return error || v.GrabaCarga(direccion, flujo) != 0 ? 1 : 0;
}

// A line is made empty first on load, then reads itself.
int32_t GrabaCargaLineaRoce(int32_t direccion, std::unique_ptr<LineaRoce>& l, FlujoGrabaCarga* flujo)
{
    if (!direccion) l.reset(new (std::nothrow) LineaRoce);
    return l ? l->GrabaCarga(direccion, flujo) : 1;
}

int32_t GrabaCargaColor(int32_t direccion, uint32_t (&colores)[3], uint8_t (&dados)[3], FlujoGrabaCarga* flujo)
{
    int32_t error = 0;
    for (uint32_t& c : colores) error |= GrabaCargaValor(direccion, &c, flujo);
    for (uint8_t& d : dados) error |= GrabaCargaValor(direccion, &d, flujo);
    return error;
}

}  // namespace

int32_t Escenario::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) {
        ListaEscenarios* propia = lista;
        const PuntoCamara punto = puntoCamara;
        Inicializa();
        puntoCamara = punto;
        ventanas.clear();
        vallas.clear();
        puertas.clear();
        definido = 0;
        lista = propia;
    }
    const int32_t error = GrabaCargaCampos(direccion, flujo);
    if (error && !direccion) {
        Vacia();
        definido = 0;
    }
    return error;
}

int32_t Escenario::GrabaCargaCampos(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &definido, flujo) != 0) return 1;
    if (!definido) return 0;
    int32_t e = GrabaCargaValor(direccion, &zoomBase, flujo);
    e |= GrabaCargaValor(direccion, &indice, flujo);
    e |= GrabaCargaValor(direccion, &padre, flujo);
    e |= GrabaCargaValor(direccion, &modoLuz, flujo);
    for (uint8_t* b : {&paredesSolidasFinalMundo, &paredesSolidasGolpeables, &frio, &nevando, &lloviendo})
        e |= GrabaCargaValor(direccion, b, flujo);
    e |= GrabaCargaValor(direccion, &primerTickLluvia, flujo);
    e |= GrabaCargaValor(direccion, &meteorologiaEnBriefing, flujo);
    e |= GrabaCargaColor(direccion, coloresEnemigo, coloresEnemigoDados, flujo);
    e |= GrabaCargaValor(direccion, &colorFondo, flujo);
    e |= GrabaCargaValor(direccion, &deformableAgua, flujo);
    e |= GrabaCargaColor(direccion, coloresAliado, coloresAliadoDados, flujo);
    e |= GrabaCargaValor(direccion, &limiteCasa, flujo);
    e |= GrabaCargaValor(direccion, &modoSuperficie, flujo);
    e |= GrabaCargaValor(direccion, &zSuperficie, flujo);
    e |= GrabaCargaValor(direccion, &tipo, flujo);
    e |= GrabaCargaValor(direccion, &camaraDefecto, flujo);
    e |= GrabaCargaValor(direccion, &sonidoPasosAmplio, flujo);
    for (float& f : alturasVisionDummys) e |= GrabaCargaValor(direccion, &f, flujo);
    for (float& f : factoresVision) e |= GrabaCargaValor(direccion, &f, flujo);
    e |= GrabaCargaVector(direccion, &posicionDefecto, flujo);
    e |= GrabaCargaVector(direccion, &posGiro, flujo);
    e |= GrabaCargaValor(direccion, &destinoBuceo, flujo);
    if (e) return 1;
    if (!direccion && (tipo != TIPO_2D && tipo != TIPO_3D)) return 1;

    int32_t n = int32_t(adicionales.size());
    if (CuentaYPresencia(direccion, n, 8, flujo) != 0) return 1;
    if (!direccion) adicionales.resize(size_t(n));
    for (EscenarioAdicional& a : adicionales)
        if (GrabaCargaAdicional(direccion, a, flujo) != 0) return 1;
    if (GrabaCargaValor(direccion, &destinoSalidaBuceo, flujo) != 0) return 1;

    for (std::string* t : {&nombre, &ficheroAgua, &paletaNocheAgua, &superBitmaps, &carpeta, &ficheroImagen}) {
        if (GrabaCargaTextoPropio(direccion, *t, flujo) != 0) return 1;
        // The name is a name; the other texts are files and folders that the view opens again.
        if (!direccion && t != &nombre && !IsRutaGuardadaSegura(*t)) return 1;
    }
    if (GrabaCargaBichos(direccion, ventanas, flujo) | GrabaCargaBichos(direccion, vallas, flujo) |
        GrabaCargaBichos(direccion, puertas, flujo))
        return 1;

    int32_t numCamaras = int32_t(camaras.size()), numBuceo = int32_t(zonasBuceo.size()),
            numAutomaticas = int32_t(zonasCamara.size());
    if (Cuenta(direccion, numCamaras, 8, flujo) | Cuenta(direccion, numBuceo, 12, flujo) |
        Cuenta(direccion, numAutomaticas, 40, flujo))
        return 1;

    n = int32_t(velocidadesAgua.size());
    if (CuentaYPresencia(direccion, n, 16, flujo) != 0) return 1;
    if (!direccion) velocidadesAgua.resize(size_t(n));
    for (VelocidadAgua& v : velocidadesAgua)
        if (GrabaCargaVelocidadAgua(direccion, v, flujo) != 0) return 1;

    n = int32_t(lineasRoce.size());
    if (CuentaYPresencia(direccion, n, 1, flujo) != 0) return 1;
    if (!direccion) lineasRoce.resize(size_t(n));
    for (auto& l : lineasRoce)
        if (GrabaCargaLineaRoce(direccion, l, flujo) != 0) return 1;

    n = int32_t(contornos.size());
    if (CuentaYPresencia(direccion, n, 8, flujo) != 0) return 1;
    if (!direccion) contornos.resize(size_t(n));
    for (ContornoVista& c : contornos)
        if (GrabaCargaValor(direccion, &c.vista, flujo) != 0 || c.GrabaCarga(direccion, flujo) != 0) return 1;

    bool presente = numCamaras > 0;
    if (Presencia(direccion, presente, flujo) != 0 || presente != (numCamaras > 0)) return 1;
    if (!direccion) camaras.resize(size_t(numCamaras));
    for (CamaraEscenario& c : camaras)
        if (GrabaCargaValor(direccion, &c.angulo, flujo) | GrabaCargaValor(direccion, &c.inclinacion, flujo)) return 1;

    presente = numBuceo > 0;
    if (Presencia(direccion, presente, flujo) != 0 || presente != (numBuceo > 0)) return 1;
    if (!direccion) zonasBuceo.resize(size_t(numBuceo));
    for (ZonaBuceo& z : zonasBuceo)
        if (GrabaCargaValor(direccion, &z.escenario, flujo) | GrabaCargaValor(direccion, &z.destino, flujo) |
            GrabaCargaValor(direccion, &z.zona, flujo))
            return 1;

    presente = numAutomaticas > 0;
    if (Presencia(direccion, presente, flujo) != 0 || presente != (numAutomaticas > 0)) return 1;
    if (!direccion) zonasCamara.resize(size_t(numAutomaticas));
    for (ZonaCamaraAutomatica& z : zonasCamara) {
        e = GrabaCargaValor(direccion, &z.zona, flujo) | GrabaCargaValor(direccion, &z.escenario, flujo);
        e |= GrabaCargaValor(direccion, &z.travelling, flujo) | GrabaCargaValor(direccion, &z.giro, flujo);
        e |= GrabaCargaValor(direccion, &z.inclinacion, flujo) | GrabaCargaValor(direccion, &z.zoom, flujo);
        e |= GrabaCargaVector(direccion, &z.posicion, flujo) | GrabaCargaValor(direccion, &z.escala, flujo);
        if (e) return 1;
    }

    e = GrabaCargaBytes(flujo, direccion, coloresBurbujas, sizeof coloresBurbujas);
    uint8_t relleno[2] = {};
    e |= GrabaCargaBytes(flujo, direccion, colorSombra, 3) |
         GrabaCargaBytes(flujo, direccion, colorSombraAlternativo, 3);
    e |= GrabaCargaBytes(flujo, direccion, relleno, 2);
    e |= GrabaCargaValor(direccion, &anguloSombra, flujo) | GrabaCargaValor(direccion, &elongSombra, flujo);
    e |= GrabaCargaValor(direccion, &numZonasSombraAlternativa, flujo);
    e |= GrabaCargaValor(direccion, &zonasSombraAlternativa[0], flujo) |
         GrabaCargaValor(direccion, &zonasSombraAlternativa[1], flujo);
    if (e) return 1;

    n = int32_t(graficosActivos.size());
    if (Cuenta(direccion, n, 4, flujo) != 0) return 1;
    if (!direccion) graficosActivos.resize(size_t(n));
    for (int32_t& g : graficosActivos)
        if (GrabaCargaValor(direccion, &g, flujo) != 0) return 1;

    e = GrabaCargaValor(direccion, &cuentaVida, flujo) | GrabaCargaValor(direccion, &usuarios, flujo);
    for (uint8_t* b : {&mostrado, &pintado, &fondoCargado, &puedeDescargar}) e |= GrabaCargaValor(direccion, b, flujo);
    e |= GrabaCargaValor(direccion, &vistasMostradas, flujo);
    e |= GrabaCargaValor(direccion, &prismaticos, flujo) | GrabaCargaValor(direccion, &filtroEnAgua, flujo);
    if (e) return 1;

    n = int32_t(resonantes.size());
    if (CuentaYPresencia(direccion, n, 4, flujo) != 0) return 1;
    if (!direccion) resonantes.assign(size_t(n), EscenarioResonante{});
    for (EscenarioResonante& r : resonantes)
        if (GrabaCargaValor(direccion, &r.escenario, flujo) != 0) return 1;

    int32_t numRios = int32_t(lineasRio.size());
    if (Cuenta(direccion, numRios, 8, flujo) != 0) return 1;
    if (GrabaCargaBytes(flujo, direccion, musica, sizeof musica) != 0) return 1;
    if (!direccion) musica[sizeof musica - 1] = '\0';
    presente = numRios > 0;
    if (Presencia(direccion, presente, flujo) != 0 || presente != (numRios > 0)) return 1;
    if (!direccion) lineasRio.resize(size_t(numRios));
    for (LineaRio& l : lineasRio)
        if (GrabaCargaPuntos3D(direccion, l.puntos, flujo) != 0) return 1;

    presente = controladorLimites != nullptr;
    if (Presencia(direccion, presente, flujo) != 0) return 1;
    if (!direccion && presente) controladorLimites.reset(new (std::nothrow) ControladorLimites3D);
    if (presente && (!controladorLimites || GrabaCargaControlador(direccion, *controladorLimites, flujo) != 0))
        return 1;

    if (GrabaCargaValor(direccion, &bloquesActivos, flujo) | GrabaCargaValor(direccion, &bloquesSinZBuffer, flujo))
        return 1;

    n = int32_t(puntosInteresantes.size());
    if (Cuenta(direccion, n, 20, flujo) != 0) return 1;
    if (!direccion) puntosInteresantes.resize(size_t(n));
    for (PuntoInteresante& p : puntosInteresantes)
        if (GrabaCargaPosMundo(direccion, &p.posicion, &p.poligono, flujo) != 0) return 1;

    e = GrabaCargaValor(direccion, &correspondencia.tipo, flujo);
    for (Vector3D* v : {&correspondencia.a, &correspondencia.b, &correspondencia.direccion, &correspondencia.dimension,
                        &correspondencia.exterior})
        e |= GrabaCargaVector(direccion, v, flujo);
    e |= GrabaCargaValor(direccion, &flagsCamara, flujo);
    if (e) return 1;

    n = int32_t(sustitucionesNeutrasAgua.size());
    if (CuentaYPresencia(direccion, n, 4, flujo) != 0) return 1;
    if (!direccion) sustitucionesNeutrasAgua.resize(size_t(n));
    for (int32_t& id : sustitucionesNeutrasAgua)
        if (GrabaCargaValor(direccion, &id, flujo) != 0) return 1;

    if (GrabaCargaValor(direccion, &numSustituciones, flujo) != 0) return 1;
    if (!direccion && (numSustituciones < 0 || numSustituciones > MAX_SUSTITUCIONES_ESCENARIO)) return 1;
    for (int32_t& s : sustituciones)
        if (GrabaCargaValor(direccion, &s, flujo) != 0) return 1;

    return GrabaCargaEstado(direccion, flujo);
}

int32_t ListaEscenarios::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) {
        Libera();
        Inicializa();
    }
    const int32_t error = GrabaCargaCampos(direccion, flujo);
    if (error) {
        // A failed save changes nothing; a failed load leaves the list empty.
        if (!direccion) {
            cargado = 1;
            Libera();
        }
        return 1;
    }
    return 0;
}

int32_t ListaEscenarios::GrabaCargaCampos(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &cargado, flujo) != 0) return 1;
    if (!cargado) return 0;
    RefrescaVidaVistas(direccion);
    if (GrabaCargaValor(direccion, &numEscenarios, flujo) != 0) return 1;
    // A count the saved records cannot fill, or more scenarios than any mission holds, fails
    // before anything is made for them.
    if (!direccion && (numEscenarios <= 0 || numEscenarios > MAX_ESCENARIOS_GUARDADOS ||
                       uint64_t(numEscenarios) > flujo->GetRestantes()))
        return 1;
    if (GrabaCargaTextoPropio(direccion, carpeta, flujo) != 0) return 1;
    if (!direccion && !IsRutaGuardadaSegura(carpeta)) return 1;

    int32_t n = int32_t(bichosFijos.size());
    if (Cuenta(direccion, n, 12, flujo) != 0) return 1;
    if (!direccion) bichosFijos.clear();
    for (int32_t i = 0; i < n; ++i) {
        BichoFijo f = direccion ? bichosFijos[size_t(i)] : BichoFijo{};
        if (GrabaCargaBicho(direccion, &f.bicho, flujo) | GrabaCargaValor(direccion, &f.escenario, flujo) |
            GrabaCargaValor(direccion, &f.escenarioPortador, flujo))
            return 1;
        if (!direccion) bichosFijos.push_back(f);
    }
    if (GrabaCargaValor(direccion, &modoLuz, flujo) != 0) return 1;
    if (!direccion && (modoLuz < 0 || modoLuz > Escenario::LUZ_COLORIZE)) return 1;
    if (const uint8_t* c = GetColorizeMundoEnCurso(); !direccion && c != nullptr)
        std::memcpy(colorize, c, sizeof colorize);
    if (GrabaCargaFicheros(direccion, flujo) != 0) return 1;

    bool presente = !escenarios.empty();
    if (Presencia(direccion, presente, flujo) != 0 || !presente) return 1;
    if (!direccion) {
        escenarios.clear();
        for (int32_t i = 0; i < numEscenarios; ++i) {
            auto* e = new (std::nothrow) Escenario;
            if (e == nullptr) return 1;
            e->lista = this;
            escenarios.emplace_back(e);
        }
        mostrados.assign(size_t(numEscenarios), EscenarioMostrado{});
    }
    for (int32_t i = 0; i < numEscenarios; ++i) {
        if (escenarios[size_t(i)]->GrabaCarga(direccion, flujo) != 0) return 1;
        if (!direccion && escenarios[size_t(i)]->definido && escenarios[size_t(i)]->indice != i) return 1;
    }
    PostCarga(direccion);
    return 0;
}
