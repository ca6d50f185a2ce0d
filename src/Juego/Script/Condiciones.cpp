#include "Juego/Script/Condiciones.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Script/ServiciosScript.h"
#include "data/GrabaCarga.h"

namespace {

// An identifier list longer than this comes from a damaged save.
constexpr int32_t MAX_EVENTOS_LISTA = 1 << 16;

}  // namespace

// ---- Conditions about one named character ----------------------------------------------------

void CondBichoMuerto::Vincula() { bicho.Enlaza(BuscaBichoScript(nombreBicho)); }
void CondBichoMuerto::Revincula() { bicho.Enlaza(BuscaBichoScript(nombreBicho)); }

void CondBichoMuerto::LimpiaCampos()
{
    bicho.Enlaza(nullptr);
    nombreBicho[0] = '\0';
    amordazadoEsMuerto = 0;
}

int32_t CondBichoMuerto::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaNombreCrudo(d, nombreBicho, f) || GrabaCargaValor(d, &amordazadoEsMuerto, f);
}

void CondBichoEnZona::Vincula() { bicho.Enlaza(BuscaBichoScript(nombreBicho)); }
void CondBichoEnZona::Revincula() { bicho.Enlaza(BuscaBichoScript(nombreBicho)); }

void CondBichoEnZona::LimpiaCampos()
{
    bicho.Enlaza(nullptr);
    nombreBicho[0] = '\0';
    zona = -1;
}

int32_t CondBichoEnZona::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaNombreCrudo(d, nombreBicho, f) || GrabaCargaValor(d, &zona, f);
}

void CondBichoVacio::Vincula() { bicho.Enlaza(BuscaBichoScript(nombreBicho)); }
void CondBichoVacio::Revincula() { bicho.Enlaza(BuscaBichoScript(nombreBicho)); }

void CondBichoVacio::LimpiaCampos()
{
    bicho.Enlaza(nullptr);
    nombreBicho[0] = '\0';
}

int32_t CondBichoVacio::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaNombreCrudo(d, nombreBicho, f);
}

// ---- Groups, zones, flags and numbers --------------------------------------------------------

void CondBichosMuertos::LimpiaCampos()
{
    grupo = cantidad = -1;
    porcentaje = -1.0f;
    usaPorcentaje = incapacitadosSonMuertos = 0;
}

int32_t CondBichosMuertos::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaValor(d, &grupo, f) || GrabaCargaValor(d, &cantidad, f) || GrabaCargaValor(d, &porcentaje, f) ||
           GrabaCargaValor(d, &usaPorcentaje, f) || GrabaCargaValor(d, &incapacitadosSonMuertos, f);
}

void CondFlagIntendencia::LimpiaCampos()
{
    indiceFlag = -1;
    valorQueActiva = 0;
}

int32_t CondFlagIntendencia::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaValor(d, &indiceFlag, f) || GrabaCargaValor(d, &valorQueActiva, f);
}

void CondZonaConSoldados::LimpiaCampos()
{
    zona = -1;
    bando = 0;
}

int32_t CondZonaConSoldados::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaValor(d, &zona, f) || GrabaCargaValor(d, &bando, f);
}

void CondBichosEnZona::LimpiaCampos()
{
    grupo = zona = -1;
    soloVivos = necesarioTodos = 0;
}

int32_t CondBichosEnZona::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaValor(d, &grupo, f) || GrabaCargaValor(d, &zona, f) || GrabaCargaValor(d, &soloVivos, f) ||
           GrabaCargaValor(d, &necesarioTodos, f);
}

void CondInfoJug::LimpiaCampos() { infoJug = estado = -1; }

int32_t CondInfoJug::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaValor(d, &infoJug, f) || GrabaCargaValor(d, &estado, f);
}

void CondBichosVivosGS::Vincula() { grupoScript = BuscaGrupoScriptPorNombre(nombreGrupo); }

void CondBichosVivosGS::LimpiaCampos()
{
    grupoScript = -1;
    cantidad = 0;
    nombreGrupo[0] = '\0';
    amordazadosSonMuertos = 0;
}

int32_t CondBichosVivosGS::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    // The group's name travels with its index, so that the group can be found again after a
    // load just as after a read.
    return GrabaCargaValor(d, &grupoScript, f) || GrabaCargaValor(d, &cantidad, f) ||
           GrabaCargaValor(d, &amordazadosSonMuertos, f) || GrabaCargaNombreCrudo(d, nombreGrupo, f);
}

// ---- Events ---------------------------------------------------------------------------------

void CondEvento::LimpiaCampos()
{
    evento = 0;
    recibidoEnComprobacion = 0;
    variableContador = -1;
    numMinimo = recibidos = 0;
}

int32_t CondEvento::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaValor(d, &evento, f) || GrabaCargaValor(d, &recibidoEnComprobacion, f) ||
           GrabaCargaRelleno(d, 3, f) || GrabaCargaValor(d, &variableContador, f) ||
           GrabaCargaValor(d, &numMinimo, f) || GrabaCargaValor(d, &recibidos, f);
}

void CondListaEventos::LimpiaCampos()
{
    eventos.clear();
    recibidos.clear();
    cuenta = 0;
    recibidoEnComprobacion = necesariosTodos = 0;
}

int32_t CondListaEventos::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    return d ? GrabaListas(f) : CargaListas(f);
}

int32_t CondListaEventos::GrabaListas(FlujoGrabaCarga* f)
{
    // The count saved is the number of identifiers saved, and one received flag goes with each,
    // so that a load never finds a count its arrays do not back.
    int32_t n = static_cast<int32_t>(eventos.size());
    int32_t presente = n > 0 ? 1 : 0;
    if (GrabaCargaValor(GRABA, &n, f) || GrabaCargaValor(GRABA, &recibidoEnComprobacion, f) ||
        GrabaCargaValor(GRABA, &necesariosTodos, f) || GrabaCargaValor(GRABA, &presente, f))
        return 1;
    for (uint32_t evento : eventos)
        if (GrabaCargaValor(GRABA, &evento, f)) return 1;
    if (GrabaCargaValor(GRABA, &presente, f)) return 1;
    for (int32_t i = 0; i < n; ++i) {
        uint8_t recibido = static_cast<size_t>(i) < recibidos.size() ? recibidos[static_cast<size_t>(i)] : 0;
        if (GrabaCargaValor(GRABA, &recibido, f)) return 1;
    }
    return 0;
}

int32_t CondListaEventos::CargaListas(FlujoGrabaCarga* f)
{
    int32_t hayEventos = 0;
    if (GrabaCargaValor(CARGA, &cuenta, f) || GrabaCargaValor(CARGA, &recibidoEnComprobacion, f) ||
        GrabaCargaValor(CARGA, &necesariosTodos, f) || GrabaCargaValor(CARGA, &hayEventos, f))
        return 1;
    // A count the arrays do not back is refused: every identifier needs its received flag.
    if (cuenta < 0 || cuenta > MAX_EVENTOS_LISTA || (cuenta > 0 && !hayEventos) ||
        static_cast<uint64_t>(cuenta) * 5u > f->GetRestantes())
        return 1;
    eventos.assign(static_cast<size_t>(cuenta), 0u);
    for (uint32_t& evento : eventos)
        if (GrabaCargaValor(CARGA, &evento, f)) return 1;
    int32_t hayRecibidos = 0;
    if (GrabaCargaValor(CARGA, &hayRecibidos, f) || (cuenta > 0 && !hayRecibidos)) return 1;
    recibidos.assign(static_cast<size_t>(cuenta), 0u);
    return GrabaCargaBytes(f, CARGA, recibidos.data(), static_cast<uint32_t>(recibidos.size()));
}

// ---- Characters in containers ----------------------------------------------------------------

void CondBichosEnBichos::BuscaReferencias()
{
    if (!modoGrupoObjetos) objeto.Enlaza(BuscaBichoScript(nombreObjeto));
    if (!modoGrupoContenedores) contenedor.Enlaza(BuscaBichoScript(nombreContenedor));
}

void CondBichosEnBichos::Vincula() { BuscaReferencias(); }
void CondBichosEnBichos::Revincula() { BuscaReferencias(); }

void CondBichosEnBichos::LimpiaCampos()
{
    grupoObjetos = grupoContenedores = -1;
    nombreObjeto[0] = nombreContenedor[0] = '\0';
    objeto.Enlaza(nullptr);
    contenedor.Enlaza(nullptr);
    modoGrupoObjetos = modoGrupoContenedores = necesarioTodos = 0;
}

int32_t CondBichosEnBichos::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaValor(d, &grupoObjetos, f) || GrabaCargaNombreCrudo(d, nombreObjeto, f) ||
           GrabaCargaValor(d, &modoGrupoObjetos, f) || GrabaCargaRelleno(d, 3, f) ||
           GrabaCargaValor(d, &grupoContenedores, f) || GrabaCargaNombreCrudo(d, nombreContenedor, f) ||
           GrabaCargaValor(d, &modoGrupoContenedores, f) || GrabaCargaValor(d, &necesarioTodos, f);
}

void CondTipoBichoEnBichos::LimpiaCampos()
{
    grupo = -1;
    nombreBicho[0] = '\0';
    bicho.Enlaza(nullptr);
    modoGrupo = necesarioTodos = revisionPendiente = resultadoGuardado = 0;
    tipo = 130;
}

int32_t CondTipoBichoEnBichos::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaValor(d, &grupo, f) || GrabaCargaNombreCrudo(d, nombreBicho, f) ||
           GrabaCargaValor(d, &modoGrupo, f) || GrabaCargaValor(d, &necesarioTodos, f) || GrabaCargaRelleno(d, 2, f) ||
           GrabaCargaValor(d, &tipo, f) || GrabaCargaValor(d, &revisionPendiente, f) ||
           GrabaCargaValor(d, &resultadoGuardado, f);
}

// ---- Positions ------------------------------------------------------------------------------

void CondLineaVisibilidad::LimpiaCampos()
{
    posicion1 = posicion2 = {};
    poligono1 = poligono2 = nullptr;
}

int32_t CondLineaVisibilidad::GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaPosMundo(d, &posicion1, &poligono1, f) || GrabaCargaPosMundo(d, &posicion2, &poligono2, f);
}
