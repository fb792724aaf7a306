#!/usr/bin/env bash
# Names every place in the game's code outside src/platform that includes a POSIX or Linux-only
# header, calls such a function or reads a Linux-only file: the Android build (and any other
# target) replaces src/platform only, so the rest must be plain C++ and SDL through platform/.
# Usage: scripts/check-portable.sh [SRC_DIR]     exit 1 when anything is found
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
src="${1:-$here/src}"

headers='unistd|fcntl|dirent|dlfcn|pthread|semaphore|sched|signal|poll|pwd|grp|termios|syslog|spawn|libgen|glob|fnmatch|wordexp|strings|execinfo|malloc|features|alloca|err|getopt|sys/[a-z_/]+|linux/[a-z_/]+|asm/[a-z_/]+|arpa/[a-z_/]+|netinet/[a-z_/]+|net/[a-z_/]+'
functions='getpid|getppid|getuid|geteuid|fork|vfork|exec[lv]p?e?|waitpid|wait3|wait4|kill|raise|sigaction|signal|pipe2?|dup2?|isatty|ttyname|usleep|nanosleep|sleep|alarm|clock_gettime|gettimeofday|sysconf|getpagesize|mmap|munmap|mprotect|madvise|open|openat|close|read|write|pread|pwrite|lseek|fsync|fdatasync|ftruncate|truncate|flock|fcntl|ioctl|stat|lstat|fstat|access|unlink|rmdir|mkdir|chdir|getcwd|readlink|realpath|symlink|link|chmod|chown|umask|opendir|readdir|closedir|mkstemp|mkdtemp|popen|pclose|setenv|unsetenv|putenv|dlopen|dlsym|dlclose|pthread_[a-z_]+|sem_[a-z_]+|localtime_r|gmtime_r|ctime_r|asctime_r|strtok_r|strerror_r|rand_r|getline|strdup|strndup|strcasecmp|strncasecmp|bzero|bcopy|index|rindex|syscall|prctl|epoll_[a-z_]+|inotify_[a-z_]+|eventfd|timerfd_[a-z_]+|sendfile|getrusage|getrlimit|setrlimit|uname|gethostname|socket|connect|bind|listen|accept|getaddrinfo'

# One pass of perl over every file: comments and string literals are blanked before a call is
# matched, and a call is the bare name or ::name followed by "(" (not a member, not std::name).
find "$src" -path "$src/platform" -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
  HEADERS="$headers" FUNCTIONS="$functions" ROOT="$here/" perl -0 -ne '
    BEGIN { $found = 0; }
    chomp; my $file = $_; (my $rel = $file) =~ s/^\Q$ENV{ROOT}\E//;
    local $/ = "\n";
    open(my $in, "<", $file) or die "$file: $!";
    my $block = 0;
    while (my $text = <$in>) {
      if ($text =~ /^\s*#\s*include\s*<((?:$ENV{HEADERS})\.h)>/) { print "$rel:$.: includes <$1>\n"; $found = 1; }
      if ($text =~ m{"/(proc|sys|dev)/[^"]*"}) { print "$rel:$.: reads a Linux-only path $&\n"; $found = 1; }
      my $code = $text;
      if ($block) { if ($code =~ s{^.*?\*/}{}) { $block = 0; } else { next; } }
      $code =~ s{/\*.*?\*/}{}g;
      if ($code =~ s{/\*.*$}{}) { $block = 1; }
      $code =~ s{//.*$}{};
      $code =~ s{"(?:[^"\\]|\\.)*"}{""}g;
      $code =~ s{\x27(?:[^\x27\\]|\\.)*\x27}{0}g;
      my %seen;
      while ($code =~ /(?:^|[^A-Za-z0-9_.>:]|(?<![A-Za-z0-9_])::)($ENV{FUNCTIONS})\s*\(/g) {
        next if $seen{$1}++;
        print "$rel:$.: calls $1()\n"; $found = 1;
      }
    }
    close($in);
    END {
      if ($found) {
        print STDERR "check-portable: the places above use POSIX or Linux-only calls outside src/platform; " .
                     "move them behind a class of src/platform\n";
        exit 1;
      }
      print "check-portable: the game code outside src/platform uses no POSIX or Linux-only call\n";
    }'
