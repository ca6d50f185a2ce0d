// The lock is between processes, so these tests fork a second one.
#include "platform/Cerrojo.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "CarpetaTemporal.h"
#include "platform/Plataforma.h"

using namespace plataforma;

namespace {

// Runs `cuerpo` in a child process and returns its exit code (-1 when it did not exit).
template <typename F>
int EnOtroProceso(F cuerpo)
{
    const pid_t hijo = fork();
    if (hijo == 0) _exit(cuerpo());
    int estado = 0;
    if (hijo < 0 || waitpid(hijo, &estado, 0) != hijo || !WIFEXITED(estado)) return -1;
    return WEXITSTATUS(estado);
}

class Cerrojo : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* v = std::getenv("XDG_RUNTIME_DIR");
        antes = v != nullptr ? v : "";
        habia = v != nullptr;
        setenv("XDG_RUNTIME_DIR", carpeta.Base().c_str(), 1);
    }
    void TearDown() override
    {
        LiberaCerrojoInstancia();
        if (habia)
            setenv("XDG_RUNTIME_DIR", antes.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }
    CarpetaTemporal carpeta;
    std::string antes;
    bool habia = false;
};

}  // namespace

TEST_F(Cerrojo, SegundoTitularRechazado)
{
    EXPECT_EQ(RutaCerrojo("Brandolar 2"), carpeta.Base() + "Brandolar_2.lock");
    ASSERT_FALSE(CreaCerrojoInstancia("Brandolar 2"));
    std::string pid;
    std::ifstream(RutaCerrojo("Brandolar 2")) >> pid;
    EXPECT_EQ(pid, std::to_string(getpid()));

    EXPECT_EQ(EnOtroProceso([] { return CreaCerrojoInstancia("Brandolar 2") ? 7 : 0; }), 7);
    // Another name is another lock.
    EXPECT_EQ(EnOtroProceso([] { return CreaCerrojoInstancia("Otro") ? 7 : 0; }), 0);

    LiberaCerrojoInstancia();
    EXPECT_EQ(EnOtroProceso([] { return CreaCerrojoInstancia("Brandolar 2") ? 7 : 0; }), 0);
}

TEST_F(Cerrojo, ElCerrojoDeUnProcesoMuertoNoCuenta)
{
    // The child takes the lock and dies without releasing it.
    EXPECT_EQ(EnOtroProceso([] { return CreaCerrojoInstancia("Brandolar 2") ? 7 : 0; }), 0);
    EXPECT_FALSE(CreaCerrojoInstancia("Brandolar 2"));
}

TEST_F(Cerrojo, NombresQueNoSalenDeLaCarpeta)
{
    EXPECT_EQ(RutaCerrojo("../../etc/passwd"), carpeta.Base() + "_._.._etc_passwd.lock");
    EXPECT_EQ(RutaCerrojo(""), carpeta.Base() + "brandolar2.lock");
}

TEST_F(Cerrojo, LaOtraInstanciaPideAlTitularQueSeMuestre)
{
    ASSERT_FALSE(CreaCerrojoInstancia("Brandolar 2"));
    const int32_t antes = headless::PeticionesActivacion();
    EXPECT_EQ(EnOtroProceso([] {
                  if (!CreaCerrojoInstancia("Brandolar 2")) return 1;
                  ActivaOtraInstancia("Brandolar 2");
                  return 0;
              }),
              0);
    // The signal is asynchronous: wait for it, but not forever.
    for (int i = 0; i < 500 && headless::PeticionesActivacion() == antes; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(headless::PeticionesActivacion(), antes + 1);

    // Asking when nobody holds the lock signals nobody (the id in the file is stale).
    LiberaCerrojoInstancia();
    ActivaOtraInstancia("Brandolar 2");
    ActivaOtraInstancia("Nadie");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(headless::PeticionesActivacion(), antes + 1);
}
